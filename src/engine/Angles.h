#pragma once

#include <numbers>

// The circle constants every turning, orbiting and blinking thing uses, in radians.
inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float TwoPi = 2.0f * Pi;
inline constexpr float DegreesToRadians = Pi / 180.0f;
