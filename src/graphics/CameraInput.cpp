/*
 * Turns one frame's raw input into camera controls, passing two gates in order: developer window
 * focus, then Left Shift.
 */
#include "graphics/CameraInput.h"

#include "engine/input/InputFrame.h"

namespace
{
float Axis(const InputFrame& frame, Key positive, Key negative)
{
    // Both keys held give 1 - 1 = 0, the same as neither.
    return (frame.Down(positive) ? 1.0f : 0.0f) - (frame.Down(negative) ? 1.0f : 0.0f);
}
}

CameraInput ReadCameraInput(const InputFrame& frame)
{
    CameraInput input;
    // Set before the focus check, so dragging works even then.
    input.dragHeld = frame.MouseDown(MouseButton::Right);
    input.mouseInWindow = frame.pointerInWindow;
    if (frame.devWindowFocused)
        return input;
    input.wheel = frame.wheel;
    if (!frame.Down(Key::LeftShift))
        return input;
    input.pan = {Axis(frame, Key::D, Key::A), Axis(frame, Key::W, Key::S)};
    input.zoomKeys = Axis(frame, Key::Q, Key::E);
    input.turnKeys = Axis(frame, Key::Z, Key::X);
    return input;
}
