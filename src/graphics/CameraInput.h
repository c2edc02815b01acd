#pragma once

#include "engine/Vec2.h"

struct InputFrame;

// What the player does to the camera this frame. Every keyboard control needs Left Shift
// held as well, so plain W/A/S/D stay free for flying the ship.
struct CameraInput
{
    Vec2f pan;             // Shift+D/A along the screen's right axis, Shift+W/S along up: -1, 0 or 1 each
    float zoomKeys = 0.0f; // Shift+Q +1 (zoom out), Shift+E -1
    float turnKeys = 0.0f; // Shift+Z +1, Shift+X -1
    float wheel = 0.0f;    // wheel steps this frame, positive away from the player
    bool dragHeld = false; // right mouse button
    bool mouseInWindow = false;
};

// The camera's controls in this frame's input. While the developer cheat window has keyboard
// focus the keys and the wheel read as untouched.
CameraInput ReadCameraInput(const InputFrame& frame);
