#pragma once

#include "engine/input/InputFrame.h"

#include <optional>
#include <string>
#include <string_view>

// One control that makes an action: a key (with Ctrl held, or regardless of it), a mouse
// button, a pad button, or one direction of a pad axis.
struct Binding
{
    enum class Device : std::uint8_t
    {
        None,
        Key,
        Mouse,
        PadButton,
        PadAxis,
    };
    Device device = Device::None;
    int code = 0;      // Key, MouseButton, or the pad's button or axis number
    bool ctrl = false; // a key that counts only with Ctrl held
    int direction = 1; // a pad axis: +1 or -1 (a trigger is always +1)

    bool operator==(const Binding&) const = default;
    bool Bound() const { return device != Device::None; }

    static Binding KeyOf(Key key, bool withCtrl = false) { return {Device::Key, static_cast<int>(key), withCtrl, 1}; }
    static Binding MouseOf(MouseButton b) { return {Device::Mouse, static_cast<int>(b), false, 1}; }
    static Binding PadButtonOf(int button) { return {Device::PadButton, button, false, 1}; }
    static Binding PadAxisOf(int axis, int direction) { return {Device::PadAxis, axis, false, direction}; }
};

// How far a binding is pushed this frame, 0 to 1: a key or button 0 or 1; a stick past its
// dead zone, scaled to the rest of its travel; a trigger from its rest.
float BindingValue(const Binding& binding, const InputFrame& frame);
// Whether it went down this frame (a stick: crossed half way), repeated (a key's own
// repeat), came up.
bool BindingPressed(const Binding& binding, const InputFrame& frame);
bool BindingRepeated(const Binding& binding, const InputFrame& frame);
bool BindingReleased(const Binding& binding, const InputFrame& frame);

// Its name on the Controls page and in the file: "W", "Ctrl+Z", "Mouse Middle", "Pad A",
// "Left Stick Up", "Pad RT"; "" for none.
std::string BindingName(const Binding& binding);
// The binding a name stands for; nothing for a name no binding has ("" is none).
std::optional<Binding> BindingFromName(std::string_view name);

// The first control that went down this frame, to bind: a key, the right or middle mouse
// button, a pad button or a stick or trigger pushed past half way (Ctrl is a modifier, never
// bound alone while held with another key; the left button is the pointer's). Nothing when
// nothing went down.
std::optional<Binding> FirstPressedControl(const InputFrame& frame);
