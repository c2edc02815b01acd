#pragma once

class Ship;

// The flight's boost bar at the bottom of the screen: how much boost is left while it burns,
// how far the cooldown has come after it; nothing for a ship without boost.
void DrawBoostBar(const Ship& ship);
