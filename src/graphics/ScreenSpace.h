#pragma once

#include "engine/Vec2.h"

// Between window pixels and the world, through the current camera.

// The world point under a cursor (window pixels, origin top left) on a screen of that size,
// through the current camera. A cursor or a screen size that names no point (no pointer,
// a minimised window) gives the camera's own position, so the result is always finite.
Vec2f ScreenToWorld(Vec2f cursor, int width, int height);
// The window pixel under a UI point (the cursor, an element's corner).
Vec2f PointToPixel(Vec2f point);
// The world point under a UI point on the current screen.
Vec2f PointToWorld(Vec2f point);
// The same for this frame's cursor (in UI points) and the current screen size.
Vec2f ScreenToWorld();
// The UI point (origin top left) where a world point is seen through the current camera:
// where the UI draws over it.
Vec2f WorldToScreen(Vec2f world);
