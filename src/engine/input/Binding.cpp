/*
 * Turns one binding into what it did in a frame, and into and out of its text name. The queries
 * check that the binding's code is in range, then read the matching part of the InputFrame.
 * Presses and releases of pad controls are worked out by comparing pad with padPrevious, so both
 * must be filled beforehand. The name tables are indexed by code and serve both directions of the
 * name conversion, so their order must follow the numbering of the controls. Nothing here keeps
 * state between calls.
 */
#include "engine/input/Binding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The names of Key, in its order.
constexpr std::array<std::string_view, KeyCount> KeyNames = {
    "A",          "B",        "C",         "D",         "E",          "F",           "G",
    "H",          "I",        "J",         "K",         "L",          "M",           "N",
    "O",          "P",        "Q",         "R",         "S",          "T",           "U",
    "V",          "W",        "X",         "Y",         "Z",          "0",           "1",
    "2",          "3",        "4",         "5",         "6",          "7",           "8",
    "9",          "Space",    "Escape",    "Enter",     "Tab",        "Backspace",   "Delete",
    "Left",       "Right",    "Up",        "Down",      "Left Shift", "Right Shift", "Left Ctrl",
    "Right Ctrl", "Left Alt", "/",         "Right Alt", "F1",         "F2",          "F3",
    "F4",         "F5",       "F6",        "F7",        "F8",         "F9",          "F10",
    "F11",        "F12",      ",",         ".",         ";",          "'",           "-",
    "=",          "[",        "]",         "\\",        "`",          "Insert",      "Home",
    "End",        "Page Up",  "Page Down", "Keypad 0",  "Keypad 1",   "Keypad 2",    "Keypad 3",
    "Keypad 4",   "Keypad 5", "Keypad 6",  "Keypad 7",  "Keypad 8",   "Keypad 9",    "Keypad Enter",
};
// Too few names would still compile and leave the last entries empty, so this catches a key added
// to Key without a name. It does not catch names in the wrong order.
static_assert(std::none_of(KeyNames.begin(), KeyNames.end(), [](std::string_view n) { return n.empty(); }),
              "every key has its name");
constexpr std::array<std::string_view, MouseButtonCount> MouseNames = {"Mouse Left", "Mouse Right", "Mouse Middle"};
// The standard pad's buttons, in the window library's order.
constexpr std::array<std::string_view, PadButtonCount> PadButtonNames = {
    "Pad A",           "Pad B",    "Pad X",       "Pad Y",      "Pad LB",
    "Pad RB",          "Pad Back", "Pad Start",   "Pad Guide",  "Pad Left Stick",
    "Pad Right Stick", "D-pad Up", "D-pad Right", "D-pad Down", "D-pad Left",
};
// Each axis by direction: [axis][0] toward -1, [axis][1] toward +1 (the window library's y
// axes point down). A trigger has one direction.
constexpr std::array<std::array<std::string_view, 2>, PadAxisCount> PadAxisNames = {{
    {"Left Stick Left", "Left Stick Right"},
    {"Left Stick Up", "Left Stick Down"},
    {"Right Stick Left", "Right Stick Right"},
    {"Right Stick Up", "Right Stick Down"},
    {"", "Pad LT"},
    {"", "Pad RT"},
}};
// Axes from this number up are triggers, which rest at -1; the stick axes below it rest at 0.
constexpr int FirstTrigger = static_cast<int>(pad::LeftTrigger);
// A share of the travel, 0 to 1, used for sticks and triggers alike.
constexpr float DeadZone = 0.2f;
constexpr std::string_view CtrlPrefix = "Ctrl+";

// How far an axis is pushed in a binding's direction, 0 to 1, before the dead zone.
float AxisTravel(const Binding& binding, const PadState& pad)
{
    if (binding.code < 0 || binding.code >= static_cast<int>(PadAxisCount))
        return 0.0f;
    const float raw = pad.axes[static_cast<std::size_t>(binding.code)];
    // std::clamp would let a NaN through, so a reading that is not finite counts as no push.
    if (!std::isfinite(raw))
        return 0.0f;
    // Maps -1..1 to 0..1: raw 0 is travel 0.5. The binding's direction plays no part for a
    // trigger.
    if (binding.code >= FirstTrigger)
        return std::clamp((raw + 1.0f) / 2.0f, 0.0f, 1.0f);
    // A push in the binding's direction comes out positive: raw -0.6 with direction -1 is 0.6,
    // while with +1 it is -0.6 and clamps to 0.
    return std::clamp(raw * static_cast<float>(binding.direction), 0.0f, 1.0f);
}

// Must pass before the code is used as an index, since the bitset and array subscripts do no
// checking. An unbound binding is never valid. The direction is not looked at.
bool Valid(const Binding& b)
{
    switch (b.device)
    {
    case Binding::Device::Key: return b.code >= 0 && b.code < static_cast<int>(KeyCount);
    case Binding::Device::Mouse: return b.code >= 0 && b.code < static_cast<int>(MouseButtonCount);
    case Binding::Device::PadButton: return b.code >= 0 && b.code < static_cast<int>(PadButtonCount);
    case Binding::Device::PadAxis: return b.code >= 0 && b.code < static_cast<int>(PadAxisCount);
    case Binding::Device::None: return false;
    }
    return false;
}

// Without the ctrl flag a key counts whether Ctrl is held or not, so a plain W binding also
// answers to Ctrl+W.
bool KeyCounts(const Binding& b, const InputFrame& frame)
{
    return !b.ctrl || frame.CtrlHeld();
}

// Takes a single pad state so that callers can ask about this frame and the last and compare.
// Expects a pad button or axis whose code is in range. An axis is down past half its travel, which
// for a trigger means a raw value above 0.
bool PadDown(const Binding& b, const PadState& pad)
{
    if (b.device == Binding::Device::PadButton)
        return pad.down[static_cast<std::size_t>(b.code)];
    return AxisTravel(b, pad) > 0.5f;
}
}

// A stick's value leaves 0 once past the dead zone, before the half way point where BindingPressed
// reports it: travel 0.3 gives 0.125 and no press yet.
float BindingValue(const Binding& b, const InputFrame& frame)
{
    if (!Valid(b))
        return 0.0f;
    switch (b.device)
    {
    case Binding::Device::Key: return frame.Down(static_cast<Key>(b.code)) && KeyCounts(b, frame) ? 1.0f : 0.0f;
    case Binding::Device::Mouse: return frame.MouseDown(static_cast<MouseButton>(b.code)) ? 1.0f : 0.0f;
    case Binding::Device::PadButton: return frame.pad.down[static_cast<std::size_t>(b.code)] ? 1.0f : 0.0f;
    case Binding::Device::PadAxis:
    {
        const float travel = AxisTravel(b, frame.pad);
        // Rescaled so the value grows from 0 at the dead zone's edge instead of jumping to 0.2:
        // travel 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and full travel gives 1.
        return travel <= DeadZone ? 0.0f : (travel - DeadZone) / (1.0f - DeadZone);
    }
    case Binding::Device::None: break;
    }
    return 0.0f;
}

bool BindingPressed(const Binding& b, const InputFrame& frame)
{
    if (!Valid(b))
        return false;
    switch (b.device)
    {
    case Binding::Device::Key: return frame.Pressed(static_cast<Key>(b.code)) && KeyCounts(b, frame);
    case Binding::Device::Mouse: return frame.MouseClicked(static_cast<MouseButton>(b.code));
    // Pad buttons and axes end up here, None having failed Valid. A control held through both
    // frames is not a new press.
    default: return PadDown(b, frame.pad) && !PadDown(b, frame.padPrevious);
    }
}

bool BindingRepeated(const Binding& b, const InputFrame& frame)
{
    // Mouse and pad bindings have no repeat, so they fall through to a plain press, as does a key
    // with a bad code, which BindingPressed turns down.
    if (b.device == Binding::Device::Key && Valid(b))
        return frame.Repeated(static_cast<Key>(b.code)) && KeyCounts(b, frame);
    return BindingPressed(b, frame);
}

bool BindingReleased(const Binding& b, const InputFrame& frame)
{
    if (!Valid(b))
        return false;
    switch (b.device)
    {
    case Binding::Device::Key: return frame.Released(static_cast<Key>(b.code)) && KeyCounts(b, frame);
    case Binding::Device::Mouse: return frame.MouseReleased(static_cast<MouseButton>(b.code));
    // The same threshold as the press: travel falling from 0.6 to 0.5 is a release, although
    // BindingValue is still 0.375 there.
    default: return !PadDown(b, frame.pad) && PadDown(b, frame.padPrevious);
    }
}

std::string BindingName(const Binding& b)
{
    if (!Valid(b))
        return "";
    const auto at = static_cast<std::size_t>(b.code);
    switch (b.device)
    {
    case Binding::Device::Key: return (b.ctrl ? std::string(CtrlPrefix) : std::string()) + std::string(KeyNames[at]);
    case Binding::Device::Mouse: return std::string(MouseNames[at]);
    case Binding::Device::PadButton: return std::string(PadButtonNames[at]);
    // A trigger bound with direction -1 would get the empty name, the same text as no binding.
    case Binding::Device::PadAxis: return std::string(PadAxisNames[at][b.direction < 0 ? 0 : 1]);
    case Binding::Device::None: break;
    }
    return "";
}

std::optional<Binding> BindingFromName(std::string_view name)
{
    // An empty name is a valid answer, the unbound binding, unlike the nullopt given for an
    // unknown name.
    if (name.empty())
        return Binding{};
    // The prefix alone is not split, so "Ctrl+" is looked up whole and matches nothing. "Ctrl+Z"
    // leaves "Z" to find. Matching is exact, including case.
    const bool ctrl = name.starts_with(CtrlPrefix) && name.size() > CtrlPrefix.size();
    const std::string_view key = ctrl ? name.substr(CtrlPrefix.size()) : name;
    for (std::size_t k = 0; k < KeyCount; ++k)
        if (KeyNames[k] == key)
            return Binding::KeyOf(static_cast<Key>(k), ctrl);
    // Ctrl combines with keys alone, so "Ctrl+Mouse Right" names nothing.
    if (ctrl)
        return std::nullopt;
    for (std::size_t b = 0; b < MouseButtonCount; ++b)
        if (MouseNames[b] == name)
            return Binding::MouseOf(static_cast<MouseButton>(b));
    for (std::size_t b = 0; b < PadButtonCount; ++b)
        if (PadButtonNames[b] == name)
            return Binding::PadButtonOf(static_cast<int>(b));
    // Side 0 is direction -1 and side 1 is +1, as in the table: "Left Stick Up" is axis 1, side 0,
    // so direction -1.
    for (std::size_t a = 0; a < PadAxisCount; ++a)
        for (int side = 0; side < 2; ++side)
            if (!PadAxisNames[a][static_cast<std::size_t>(side)].empty() &&
                PadAxisNames[a][static_cast<std::size_t>(side)] == name)
                return Binding::PadAxisOf(static_cast<int>(a), side == 0 ? -1 : 1);
    return std::nullopt;
}

std::optional<Binding> FirstPressedControl(const InputFrame& frame)
{
    const bool ctrl = frame.CtrlHeld();
    for (std::size_t k = 0; k < KeyCount; ++k)
    {
        const Key key = static_cast<Key>(k);
        // A Ctrl key going down may be the start of a combination, so it is passed over here and
        // Ctrl+Z comes out as Z with the flag.
        const bool modifier = key == Key::LeftCtrl || key == Key::RightCtrl;
        if (frame.Pressed(key) && !modifier)
            return Binding::KeyOf(key, ctrl);
    }
    // Ctrl alone, let go without another key, binds Ctrl itself.
    for (const Key key : {Key::LeftCtrl, Key::RightCtrl})
        if (frame.Released(key))
            return Binding::KeyOf(key);
    // The left button is the pointer's (menus, the tools, aiming): a click is never bound.
    for (const MouseButton b : {MouseButton::Right, MouseButton::Middle})
        if (frame.MouseClicked(b))
            return Binding::MouseOf(b);
    for (std::size_t b = 0; b < PadButtonCount; ++b)
        if (frame.pad.down[b] && !frame.padPrevious.down[b])
            return Binding::PadButtonOf(static_cast<int>(b));
    // When several axes cross half way in one frame the lowest number wins, so a diagonal push of
    // the left stick binds its x axis.
    for (std::size_t a = 0; a < PadAxisCount; ++a)
        for (const int direction : {-1, 1})
        {
            // A trigger is tried as +1 on both passes, so its binding never carries a direction of
            // -1.
            const Binding axis = Binding::PadAxisOf(static_cast<int>(a), a >= FirstTrigger ? 1 : direction);
            if (PadDown(axis, frame.pad) && !PadDown(axis, frame.padPrevious))
                return axis;
        }
    return std::nullopt;
}
