#pragma once

class Entity;
class Ship;

// Engine particles from the tiles at the back of the thrust (none while the ship does not
// thrust), the boost look while boostTimer runs, and the ship's last position for the next
// frame.
void RunExhaust(Entity& owner, Ship& ship, float dt);
