/*
 * Holds the starting cell edge, which colliders up to 10 units across leave unchanged.
 */
#include "physics/CollisionCellSize.h"

float collisionCellSize = 10.0f;
