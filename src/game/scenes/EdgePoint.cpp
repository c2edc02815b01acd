/*
 * Turns the direction into the box's own frame, finds which side it crosses there, and turns the
 * crossing point back.
 */
#include "game/scenes/EdgePoint.h"

#include <cmath>

namespace
{
Vec2f Turned(Vec2f v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SignOf(float v)
{
    return v < 0.0f ? -1.0f : 1.0f;
}
}

Vec2f EdgePoint(Vec2f direction, Vec2f boxSize, float angle)
{
    const Vec2f d = Turned(direction, -angle);
    const float w = boxSize.x;
    const float h = boxSize.y;
    Vec2f edge;
    if (d.x == 0.0f && d.y == 0.0f)
        return {};
    if (d.x == 0.0f)
        edge = {0.0f, SignOf(d.y) * h / 2.0f}; // straight up or down: the slope is infinite
    else
    {
        const float slope = d.y / d.x;
        // Steeper than the box's diagonal means the top or bottom is hit. For a 4 by 2 box the
        // limit is 0.5: (1, 1) leaves at (1, 1), (4, 1) at (2, 0.5).
        if (std::fabs(slope) > h / w)
        {
            edge.y = SignOf(d.y) * h / 2.0f;
            edge.x = edge.y / slope;
        }
        else
        {
            edge.x = SignOf(d.x) * w / 2.0f;
            edge.y = slope * edge.x;
        }
    }
    return Turned(edge, angle);
}
