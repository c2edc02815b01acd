#pragma once

#include "engine/Vec2.h"
#include "physics/Transform.h"

#include <cmath>

// The one rotation convention that ships, turrets, projectiles and AIs share: rotation 0
// faces +y and a positive rotation turns clockwise on screen, toward +x.

// The unit vector an object with this rotation faces.
inline Vec2f Facing(float rotation)
{
    return {std::sin(rotation), std::cos(rotation)};
}

// The rotation that faces direction d.
inline float RotationFacing(Vec2f d)
{
    return std::atan2(d.x, d.y);
}

// A local offset in the object's own units as a world point: scaled by the size, then
// turned by -rotation and moved to the position.
inline Vec2f LocalToWorld(Vec2f local, const Transform& t)
{
    const float c = std::cos(t.rotation);
    const float s = std::sin(t.rotation);
    const float x = local.x * t.size.x;
    const float y = local.y * t.size.y;
    return {t.position.x + c * x + s * y, t.position.y - s * x + c * y};
}

// World point to local offset: unscaled, then turned back. This undoes LocalToWorld for
// square objects (every ship and tile); a stretched, rotated object would need the turn
// undone before the scale.
inline Vec2f WorldToLocal(Vec2f world, const Transform& t)
{
    const float c = std::cos(t.rotation);
    const float s = std::sin(t.rotation);
    const float x = (world.x - t.position.x) / t.size.x;
    const float y = (world.y - t.position.y) / t.size.y;
    return {x * c - y * s, x * s + y * c};
}
