#pragma once

#include <cstdint>

// Where the mouse is with respect to a button, as last drawn.
enum class ButtonState : std::int32_t
{
    Idle = 0,
    Hovered = 1,
    Pressed = 2,
};
