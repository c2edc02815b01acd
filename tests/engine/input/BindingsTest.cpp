#include "engine/input/Bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
InputFrame KeysHeld(std::initializer_list<Key> keys)
{
    InputFrame frame;
    for (Key key : keys)
        frame.Hold(key, true);
    return frame;
}

std::vector<std::string> ActionsOf(const InputFrame& frame)
{
    std::vector<std::string> names;
    for (std::size_t a = 0; a < ActionCount; ++a)
        if (frame.actionDown[a])
            names.emplace_back(ActionInfos[a].key);
    return names;
}
}

// The default table is the game's keys as they always were: each key makes the actions that
// key did before, in every place it is read, and nothing else.
TEST(Bindings, TheDefaultsAreTheGamesOwnKeys)
{
    struct Case
    {
        std::initializer_list<Key> keys;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {{Key::W}, {"Thrust", "Rectangle", "CameraUp"}},
        {{Key::Up}, {"Thrust"}},
        {{Key::A}, {"StrafeLeft", "CameraLeft"}},
        {{Key::Left}, {"StrafeLeft"}},
        {{Key::Q}, {"TurnLeft", "Pencil", "ZoomOut"}},
        {{Key::J}, {"TurnLeft"}},
        {{Key::E}, {"TurnRight", "Move", "ZoomIn"}},
        {{Key::Space}, {"Boost", "Continue"}},
        {{Key::Num1}, {"TurretGroup1", "Tile1"}},
        {{Key::Num0}, {"TurretGroup10"}},
        {{Key::Z}, {"CameraTurnLeft"}},
        {{Key::LeftCtrl, Key::Z}, {"Undo", "CameraTurnLeft"}},
        {{Key::RightCtrl, Key::Y}, {"Redo"}},
        {{Key::LeftCtrl, Key::C}, {"Copy"}},
        {{Key::LeftCtrl, Key::V}, {"Paste"}},
        {{Key::V}, {}},
        {{Key::R}, {"DeleteTool"}},
        {{Key::LeftShift}, {"CameraHold"}},
        {{Key::Escape}, {"Pause"}},
        {{Key::Slash}, {"FullScreen"}},
        {{Key::Backspace}, {"Back"}},
        {{Key::F}, {"ToggleTurrets"}},
        {{Key::K}, {"ToggleShots"}},
    };
    for (const Case& c : cases)
    {
        InputFrame frame = KeysHeld(c.keys);
        Bindings::Defaults().Resolve(frame);
        std::string keys;
        for (Key key : c.keys)
            keys += BindingName(Binding::KeyOf(key)) + " ";
        EXPECT_EQ(ActionsOf(frame), c.actions) << "holding " << keys;
    }
    InputFrame middle;
    middle.mouseDown[2] = middle.mouseClicked[2] = true;
    Bindings::Defaults().Resolve(middle);
    EXPECT_TRUE(middle.Pressed(Action::MountTurret)) << "the middle button mounts the turret again";
}

// Every name the table writes is read back as the same binding; names of no control are
// refused rather than bound to something else.
TEST(Bindings, NamesAreReadBackAndUnknownNamesRefused)
{
    for (std::size_t a = 0; a < ActionCount; ++a)
        for (const Binding& binding : Bindings::Defaults().Of(static_cast<Action>(a)))
        {
            const std::optional<Binding> back = BindingFromName(BindingName(binding));
            ASSERT_TRUE(back.has_value()) << BindingName(binding);
            EXPECT_EQ(*back, binding) << BindingName(binding);
        }
    for (std::size_t k = 0; k < KeyCount; ++k)
        EXPECT_EQ(BindingFromName(BindingName(Binding::KeyOf(static_cast<Key>(k), true))),
                  Binding::KeyOf(static_cast<Key>(k), true));
    for (const char* name : {"w", "Ctrl+", "Ctrl+Pad A", "Pad Z", "Left Stick Sideways", "Mouse 4", " W"})
        EXPECT_FALSE(BindingFromName(name).has_value()) << '"' << name << '"';
    EXPECT_EQ(BindingFromName(""), Binding{}) << "an empty name is no binding";
}

// A stick gives part of an action past its dead zone, a trigger counts from its rest, and a
// push counts as a press when it crosses half way (once, not every frame it stays there).
TEST(Bindings, SticksAndTriggersArePartWayAndPressWhenHalfWay)
{
    struct Case
    {
        const char* what;
        float leftY;
        float rightTrigger;
        float thrust;
        float reverse;
        float boost;
    };
    const Case cases[] = {
        {"at rest", 0.0f, -1.0f, 0.0f, 0.0f, 0.0f},
        {"inside the dead zone", -0.15f, -1.0f, 0.0f, 0.0f, 0.0f},
        {"half way up", -0.6f, -1.0f, 0.5f, 0.0f, 0.0f},
        {"all the way down", 1.0f, -1.0f, 0.0f, 1.0f, 0.0f},
        {"the trigger pulled all the way", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
        {"the trigger half pulled", 0.0f, 0.0f, 0.0f, 0.0f, (0.5f - 0.2f) / 0.8f},
    };
    for (const Case& c : cases)
    {
        InputFrame frame;
        frame.pad.connected = true;
        frame.pad.axes[1] = c.leftY;
        frame.pad.axes[5] = c.rightTrigger;
        Bindings::Defaults().Resolve(frame);
        EXPECT_NEAR(frame.Value(Action::Thrust), c.thrust, 1e-5f) << c.what;
        EXPECT_NEAR(frame.Value(Action::Reverse), c.reverse, 1e-5f) << c.what;
        EXPECT_NEAR(frame.Value(Action::Boost), c.boost, 1e-5f) << c.what;
    }

    InputFrame frame;
    frame.pad.connected = true;
    frame.pad.down[7] = true; // Start
    frame.pad.axes[1] = -0.9f;
    Bindings::Defaults().Resolve(frame);
    EXPECT_TRUE(frame.Pressed(Action::Pause)) << "Start pauses";
    EXPECT_TRUE(frame.Pressed(Action::Thrust)) << "a stick crossing half way presses";
    InputFrame next = frame;
    next.padPrevious = frame.pad;
    Bindings::Defaults().Resolve(next);
    EXPECT_FALSE(next.Pressed(Action::Thrust)) << "held, it presses no more";
    EXPECT_TRUE(next.Down(Action::Thrust));
    InputFrame letGo;
    letGo.pad.connected = true;
    letGo.padPrevious = frame.pad;
    Bindings::Defaults().Resolve(letGo);
    EXPECT_TRUE(letGo.Released(Action::Pause));
    EXPECT_TRUE(letGo.Released(Action::Thrust));
}

// A control is taken when another action read in the same place has it; the same control in
// another place (a tile key at the station is a turret group's in flight) is free.
TEST(Bindings, AControlIsTakenOnlyByAnActionReadInTheSamePlace)
{
    struct Case
    {
        Action action;
        Binding binding;
        std::optional<Action> takenBy;
    };
    const Case cases[] = {
        {Action::Boost, Binding::KeyOf(Key::W), Action::Thrust},
        {Action::Pencil, Binding::KeyOf(Key::W), Action::Rectangle},
        {Action::Tile1, Binding::KeyOf(Key::Num6), std::nullopt},
        {Action::Continue, Binding::KeyOf(Key::W), std::nullopt},
        {Action::ZoomIn, Binding::KeyOf(Key::W), Action::CameraUp},
        {Action::Thrust, Binding::KeyOf(Key::Escape), Action::Pause},
        {Action::Undo, Binding::KeyOf(Key::Z), std::nullopt},
        {Action::Undo, Binding::KeyOf(Key::Y, true), Action::Redo},
        {Action::Boost, Binding::PadButtonOf(7), Action::Pause},
        {Action::Thrust, Binding{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bindings::Defaults().TakenBy(c.action, c.binding), c.takenBy)
            << BindingName(c.binding) << " for " << InfoOf(c.action).key;
}

// What the player presses to bind: Ctrl with a key binds both, Ctrl let go alone binds Ctrl,
// a pad's stick binds its direction.
TEST(Bindings, TheControlPressedToBindIsTheOneTheLabelNames)
{
    InputFrame ctrlZ;
    ctrlZ.Hold(Key::LeftCtrl);
    ctrlZ.Hold(Key::Z, true);
    EXPECT_EQ(BindingName(*FirstPressedControl(ctrlZ)), "Ctrl+Z");

    InputFrame ctrlAlone;
    ctrlAlone.released.set(static_cast<std::size_t>(Key::LeftCtrl));
    EXPECT_EQ(BindingName(*FirstPressedControl(ctrlAlone)), "Left Ctrl");

    InputFrame stick;
    stick.pad.connected = true;
    stick.pad.axes[2] = -0.8f;
    EXPECT_EQ(BindingName(*FirstPressedControl(stick)), "Right Stick Left");

    InputFrame trigger;
    trigger.pad.connected = true;
    trigger.pad.axes[4] = 0.5f;
    EXPECT_EQ(BindingName(*FirstPressedControl(trigger)), "Pad LT");

    InputFrame clicks;
    clicks.mouseClicked[0] = true;
    EXPECT_FALSE(FirstPressedControl(clicks).has_value()) << "the left button is the pointer's";
    clicks.mouseClicked[2] = true;
    EXPECT_EQ(BindingName(*FirstPressedControl(clicks)), "Mouse Middle");

    EXPECT_FALSE(FirstPressedControl(InputFrame{}).has_value());
}

// A hint names the control that does the action now: the pad's while the pad is in use, the
// first key otherwise, and the player's own key once it is rebound.
TEST(Bindings, AHintNamesThePadOrTheKeyThatDoesTheActionNow)
{
    Bindings bindings = Bindings::Defaults();
    EXPECT_EQ(bindings.HintName(Action::Continue, false), "Space");
    EXPECT_EQ(bindings.HintName(Action::Continue, true), "Pad A");
    EXPECT_EQ(bindings.HintName(Action::Mirror, true), "M") << "no pad control: the key";
    bindings.Set(Action::Continue, 0, Binding{});
    bindings.Set(Action::Continue, 1, Binding::KeyOf(Key::Enter));
    EXPECT_EQ(bindings.HintName(Action::Continue, false), "Enter");
}
