#include "engine/input/PadStep.h"

namespace
{
constexpr std::size_t DpadUp = 11, DpadRight = 12, DpadDown = 13, DpadLeft = 14;

bool Went(const InputFrame& input, std::size_t button)
{
    return input.pad.down[button] && !input.padPrevious.down[button];
}

bool Pushed(const InputFrame& input, std::size_t axis, float side)
{
    return input.pad.axes[axis] * side > 0.5f && input.padPrevious.axes[axis] * side <= 0.5f;
}
}

Vec2i PadStep(const InputFrame& input)
{
    if (Went(input, DpadUp) || Pushed(input, 1, -1.0f))
        return {0, -1};
    if (Went(input, DpadDown) || Pushed(input, 1, 1.0f))
        return {0, 1};
    if (Went(input, DpadLeft) || Pushed(input, 0, -1.0f))
        return {-1, 0};
    if (Went(input, DpadRight) || Pushed(input, 0, 1.0f))
        return {1, 0};
    return {0, 0};
}
