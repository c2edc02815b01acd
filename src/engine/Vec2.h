/*
 * Component-wise arithmetic, dot product and length for a pair of numbers, usable at compile time
 * except for the square root in Length.
 */
#pragma once

#include <cmath>

// A 2D vector: float for world positions, sizes and velocities, int for ship tile
// coordinates. JSON form is [x, y].
template <typename T = float>
struct Vec2
{
    T x{};
    T y{};

    constexpr Vec2() = default;
    constexpr Vec2(T x, T y) : x(x), y(y) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(T s) const { return {x * s, y * s}; }
    // With int components the quotient truncates toward zero, so {7, -7} / 2 gives {3, -3}, and a
    // zero divisor is undefined behaviour.
    constexpr Vec2 operator/(T s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(T s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const = default;

    constexpr T Dot(const Vec2& o) const { return x * o.x + y * o.y; }
    constexpr T LengthSquared() const { return x * x + y * y; }
    // For int the root is computed as a double and cut back to int: {2, 2} has length 2, not 2.83.
    T Length() const { return std::sqrt(LengthSquared()); }
};

using Vec2f = Vec2<float>;
using Vec2i = Vec2<int>;
