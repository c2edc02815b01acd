#pragma once

#include "engine/Vec2.h"
#include "engine/input/InputFrame.h"

class Entity;

// At the station a player on the pad builds with a cursor that steps from cell to cell (the
// d-pad or the left stick). The pad's Back button switches between building with it and the
// station's buttons (the pad's focus then walks them, A presses one). While building, the
// cursor is the frame's pointer: A is the left mouse button and B the right one, so every
// tool and the turret shop work as they do with the mouse; LT and RT pick the tile before or
// after the one in hand.
class StationPadCursor
{
public:
    // Takes the frame's pointer while the pad builds; run before the ship's tools read it.
    // The tile step LT or RT asked for this frame (-1, 0 or +1).
    int Update(InputFrame& frame, const Entity& ship);
    // The cursor's cell, framed, while the pad builds.
    void Draw(const Entity& ship) const;

    bool Building(const InputFrame& frame) const { return frame.padInUse && building; }

    bool building = true;
    Vec2i cell{1, 0}; // beside the control room
};
