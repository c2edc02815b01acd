/*
 * Turns one frame's pad input into at most one unit step; up, down, left and right are tested in
 * that order, so a diagonal yields only its vertical part.
 */
#include "engine/input/PadStep.h"

namespace
{
// With side -1, an axis going from -0.4 to -0.6 reads as 0.4 to 0.6 and counts once; a stick held
// there does not repeat.
bool Pushed(const InputFrame& input, std::size_t axis, float side)
{
    return input.pad.axes[axis] * side > 0.5f && input.padPrevious.axes[axis] * side <= 0.5f;
}
}

Vec2i PadStep(const InputFrame& input)
{
    if (input.PadPressed(pad::DpadUp) || Pushed(input, pad::LeftY, -1.0f))
        return {0, -1};
    if (input.PadPressed(pad::DpadDown) || Pushed(input, pad::LeftY, 1.0f))
        return {0, 1};
    if (input.PadPressed(pad::DpadLeft) || Pushed(input, pad::LeftX, -1.0f))
        return {-1, 0};
    if (input.PadPressed(pad::DpadRight) || Pushed(input, pad::LeftX, 1.0f))
        return {1, 0};
    return {0, 0};
}
