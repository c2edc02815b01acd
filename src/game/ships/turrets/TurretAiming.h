#pragma once

class Ship;
struct InputFrame;

// The player's turret keys: F toggles every turret between following the cursor and
// resting; in flight a left click does the same, a right click sends them all back to
// their rest rotation, and the digits 1-9, 0 toggle the turrets of one kind each. The
// clicks count only while the mouse is free of the UI.
void AimTurrets(Ship& ship, const InputFrame& input);
