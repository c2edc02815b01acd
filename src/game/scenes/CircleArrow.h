#pragma once

#include "engine/Vec2.h"

// One arrow of an ArrowCircle, sliding from its start to its end point while it fades in
// and out.
struct CircleArrow
{
    Vec2f currentPosition;
    Vec2f endPosition;
    Vec2f startPosition;
    float rotation = 0.0f; // radians
    float alpha = 0.0f;
};
