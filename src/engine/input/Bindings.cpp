/*
 * Holds the default table of bindings, answers questions about a table, and turns a frame's raw
 * input into actions. Resolve reads the keys, mouse buttons and both pad states and writes just
 * the action fields, so the device part of the frame must be complete before it runs. Slots 0 and
 * 1 of a row hold keys or mouse buttons and PadSlot holds the pad control, a layout kept by the
 * defaults and relied on by HintName.
 */
#include "engine/input/Bindings.h"

#include <algorithm>

namespace
{
// Set makes no check for clashes, and controls are shared on purpose between actions: Q is
// TurnLeft, Pencil and ZoomOut. TakenBy is what tells whether two such actions are read in the
// same place.
Bindings MakeDefaults()
{
    Bindings table;
    const auto keys = [&table](Action action, Key first, std::optional<Key> second = std::nullopt)
    {
        table.Set(action, 0, Binding::KeyOf(first));
        if (second)
            table.Set(action, 1, Binding::KeyOf(*second));
    };
    keys(Action::Thrust, Key::W, Key::Up);
    keys(Action::Reverse, Key::S, Key::Down);
    keys(Action::StrafeLeft, Key::A, Key::Left);
    keys(Action::StrafeRight, Key::D, Key::Right);
    keys(Action::TurnLeft, Key::Q, Key::J);
    keys(Action::TurnRight, Key::E, Key::L);
    keys(Action::Boost, Key::Space);
    keys(Action::ToggleTurrets, Key::F);
    // In keyboard order, with 0 last; Key itself puts Num0 first, so the digits cannot be counted
    // off from the enum.
    constexpr Key Digits[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                              Key::Num6, Key::Num7, Key::Num8, Key::Num9, Key::Num0};
    // Needs the ten turret group actions to stand in a row in Action: g = 0 is TurretGroup1 on 1,
    // and g = 9 is the tenth on 0.
    for (int g = 0; g < 10; ++g)
        keys(static_cast<Action>(IndexOf(Action::TurretGroup1) + static_cast<std::size_t>(g)), Digits[g]);
    keys(Action::Pencil, Key::Q);
    keys(Action::Rectangle, Key::W);
    keys(Action::Move, Key::E);
    keys(Action::DeleteTool, Key::R);
    // The tile actions must be consecutive too; they share the digits 1 to 5 with the turret
    // groups.
    for (int t = 0; t < 5; ++t)
        keys(static_cast<Action>(IndexOf(Action::Tile1) + static_cast<std::size_t>(t)), Digits[t]);
    keys(Action::MountTurret, Key::T);
    // Set directly because the helper makes key bindings only; T stays in slot 0.
    table.Set(Action::MountTurret, 1, Binding::MouseOf(MouseButton::Middle));
    // The helper leaves the ctrl flag off, so the Ctrl combinations are set by hand.
    table.Set(Action::Undo, 0, Binding::KeyOf(Key::Z, true));
    table.Set(Action::Redo, 0, Binding::KeyOf(Key::Y, true));
    table.Set(Action::Copy, 0, Binding::KeyOf(Key::C, true));
    table.Set(Action::Paste, 0, Binding::KeyOf(Key::V, true));
    keys(Action::Mirror, Key::M);
    keys(Action::Plan, Key::P);
    keys(Action::BuildPlan, Key::B);
    keys(Action::CameraHold, Key::LeftShift);
    keys(Action::CameraLeft, Key::A);
    keys(Action::CameraRight, Key::D);
    keys(Action::CameraUp, Key::W);
    keys(Action::CameraDown, Key::S);
    keys(Action::ZoomOut, Key::Q);
    keys(Action::ZoomIn, Key::E);
    keys(Action::CameraTurnLeft, Key::Z);
    keys(Action::CameraTurnRight, Key::X);
    keys(Action::Continue, Key::Space);
    keys(Action::Back, Key::Backspace);
    keys(Action::Pause, Key::Escape);
    keys(Action::FullScreen, Key::Slash);
    keys(Action::ToggleShots, Key::K);

    const auto padBinding = [&table](Action action, const Binding& binding)
    { table.Set(action, Bindings::PadSlot, binding); };
    // The y axis points down, so pushing the stick up is -1.
    padBinding(Action::Thrust, Binding::PadAxisOf(pad::LeftY, -1));
    padBinding(Action::Reverse, Binding::PadAxisOf(pad::LeftY, 1));
    padBinding(Action::TurnLeft, Binding::PadAxisOf(pad::LeftX, -1));
    padBinding(Action::TurnRight, Binding::PadAxisOf(pad::LeftX, 1));
    padBinding(Action::StrafeLeft, Binding::PadButtonOf(pad::LB));
    padBinding(Action::StrafeRight, Binding::PadButtonOf(pad::RB));
    padBinding(Action::Boost, Binding::PadAxisOf(pad::RightTrigger, 1));
    padBinding(Action::ToggleTurrets, Binding::PadButtonOf(pad::Y));
    padBinding(Action::Pencil, Binding::PadButtonOf(pad::X));
    padBinding(Action::DeleteTool, Binding::PadButtonOf(pad::Y));
    padBinding(Action::Undo, Binding::PadButtonOf(pad::LB));
    padBinding(Action::Redo, Binding::PadButtonOf(pad::RB));
    padBinding(Action::ZoomIn, Binding::PadButtonOf(pad::DpadUp));
    padBinding(Action::ZoomOut, Binding::PadButtonOf(pad::DpadDown));
    padBinding(Action::Continue, Binding::PadButtonOf(pad::A));
    padBinding(Action::Back, Binding::PadButtonOf(pad::B));
    padBinding(Action::Pause, Binding::PadButtonOf(pad::Start));
    return table;
}
}

std::string Bindings::HintName(Action action, bool padInUse) const
{
    // With the defaults, Thrust gives "Left Stick Up" while the pad is in use and "W" otherwise.
    // Mirror has no pad control, so it gives "M" either way.
    const Row& row = Of(action);
    if (padInUse && row[PadSlot].Bound())
        return BindingName(row[PadSlot]);
    for (std::size_t slot = 0; slot < PadSlot; ++slot)
        if (row[slot].Bound())
            return BindingName(row[slot]);
    // Reached when both other slots are empty: the pad's name is given even if the pad is not in
    // use, or "" if that slot is empty too.
    return BindingName(row[PadSlot]);
}

const Bindings& Bindings::Defaults()
{
    // Built on the first call and shared from then on; to change bindings, work on a copy.
    static const Bindings defaults = MakeDefaults();
    return defaults;
}

std::optional<Action> Bindings::TakenBy(Action action, const Binding& binding) const
{
    // Empty slots compare equal, so without this an unbound binding would seem taken by an action
    // with a free slot.
    if (!binding.Bound())
        return std::nullopt;
    for (std::size_t a = 0; a < ActionCount; ++a)
    {
        const Action other = static_cast<Action>(a);
        if (other == action || !ContextsMeet(InfoOf(action).context, InfoOf(other).context))
            continue;
        const Row& row = rows[a];
        // The comparison covers every field, so Z and Ctrl+Z are different bindings and do not
        // clash.
        if (std::find(row.begin(), row.end(), binding) != row.end())
            return other;
    }
    return std::nullopt;
}

void Bindings::Resolve(InputFrame& frame) const
{
    for (std::size_t a = 0; a < ActionCount; ++a)
    {
        float value = 0.0f;
        bool pressed = false, repeated = false, released = false;
        for (const Binding& binding : rows[a])
        {
            if (!binding.Bound())
                continue;
            // The strongest binding wins rather than the sum, which keeps the value within 0 to 1:
            // a key at 1 and a stick at 0.5 give 1.
            value = std::max(value, BindingValue(binding, frame));
            // Edges are joined per binding, not taken from the action as a whole: pressing Up
            // while W is held reports Thrust as pressed again, and letting go of one reports a
            // release while the action is still down.
            pressed = pressed || BindingPressed(binding, frame);
            repeated = repeated || BindingRepeated(binding, frame);
            released = released || BindingReleased(binding, frame);
        }
        frame.actionValues[a] = value;
        // Down follows the value, so a stick just past its dead zone holds the action before it
        // counts as pressed.
        frame.actionDown[a] = value > 0.0f;
        frame.actionPressed[a] = pressed;
        frame.actionRepeated[a] = repeated;
        frame.actionReleased[a] = released;
    }
}
