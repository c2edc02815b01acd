#pragma once

class Ship;

// The player's turret keys: F toggles every turret between following the cursor and
// resting; in flight a left click does the same, a right click sends them all back to
// rest, and the digits 1-9, 0 toggle the turrets of one kind each. The clicks count only
// while the mouse is free of the UI.
void AimTurrets(Ship& ship, bool mouseFree);
