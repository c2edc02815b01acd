#pragma once

#include "engine/Vec2.h"

// Where a ray from the centre of a box of boxSize (centred at 0, turned by angle radians)
// along direction leaves the box. A zero direction gives the centre.
Vec2f EdgePoint(Vec2f direction, Vec2f boxSize, float angle);
