/*
 * Turns one input frame into the camera's controls. Mouse button and pointer state always pass
 * through, the wheel only without developer window focus, and the keys only while the hold action
 * is down, apart from pad zoom.
 */
#include "graphics/CameraInput.h"

#include "engine/input/InputFrame.h"

namespace
{
// Opposite keys held together cancel out: 1 - 1 = 0.
float Axis(const InputFrame& frame, Action positive, Action negative)
{
    return frame.Value(positive) - frame.Value(negative);
}
}

CameraInput ReadCameraInput(const InputFrame& frame)
{
    CameraInput input;
    input.dragHeld = frame.MouseDown(MouseButton::Right);
    input.mouseInWindow = frame.pointerInWindow;
    // The two mouse fields above survive this return; the others stay 0.
    if (frame.devWindowFocused)
        return input;
    input.wheel = frame.wheel;
    // A pad has no hold key: its zoom buttons work on their own.
    if (!frame.Down(Action::CameraHold))
    {
        if (frame.padInUse)
            input.zoomKeys = Axis(frame, Action::ZoomOut, Action::ZoomIn);
        return input;
    }
    input.pan = {Axis(frame, Action::CameraRight, Action::CameraLeft),
                 Axis(frame, Action::CameraUp, Action::CameraDown)};
    input.zoomKeys = Axis(frame, Action::ZoomOut, Action::ZoomIn);
    input.turnKeys = Axis(frame, Action::CameraTurnLeft, Action::CameraTurnRight);
    return input;
}
