#pragma once

#include "engine/Vec2.h"
#include "game/ships/build/BuildEdits.h"

#include <optional>
#include <vector>

class Ship;
struct TurretDefinition;

// Mirror mode: each edit is made again across the vertical line through the control room.
// The second half follows the first: it is tried only once the first was made, goes by the
// same rules, is paid for apart, and, made through the same target, is the same undo step.

// The control room's column, the mirror's axis; nothing for a ship without one.
std::optional<int> MirrorAxis(const Ship& ship);
// The cell across the axis.
Vec2i Mirrored(Vec2i cell, int axis);
// A selection's cells across the axis, in a selection's order (x ascending, then y
// descending).
std::vector<Vec2i> MirroredSelection(const std::vector<Vec2i>& cells, int axis);

// What an edit came to with its mirror half: the first half's result (Done when either half
// was made), and whether the mirror half was refused (outside the radius, or denied by the
// rules), which the caller answers with the deny sound once.
struct MirroredEdit
{
    EditResult result = EditResult::Ignored;
    bool mirrorRefused = false;
};

// The pencil, the turret mount and the selection tools, each with its mirror half when the
// build state's mirror is on (without it, exactly the edit alone). A cell on the axis, or a
// selection that is its own mirror image, has no second half.
MirroredEdit PlaceMirrored(BuildTarget& target, Vec2i cell);
MirroredEdit EraseMirrored(BuildTarget& target, Vec2i cell);
// A mirror cell that is no port refuses the turret.
MirroredEdit MountMirrored(BuildTarget& target, Vec2i cell, TurretDefinition& definition, bool free = false);
MirroredEdit FillMirrored(BuildTarget& target);
MirroredEdit DeleteMirrored(BuildTarget& target);
// The mirror half moves the other way along x. A move whose halves would meet (the
// selection or where it goes touching the mirrored ones) refuses its mirror half.
MirroredEdit MoveMirrored(BuildTarget& target, Vec2i offset);
MirroredEdit PasteMirrored(BuildTarget& target, Vec2i offset);

// Aiming in mirror mode: each turret that follows the cursor gives its twin across the axis
// (the turret on the mirror port, if any) the same aim reflected, at rest too.
void MirrorTurretAims(Ship& ship);
