#pragma once

// Edge of the cells of the projectile broad phase, in world units. Loading a collider
// grows it to the largest collider diameter seen and it never shrinks, so two touching
// colliders always sit in neighbouring cells and the 3 × 3 cell search finds every pair.
extern float collisionCellSize;
