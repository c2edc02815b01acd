#pragma once

class Entity;
class Ship;

// Engine particles from the tiles at the back of the thrust, white while boosting, and
// the ship's last position for the next frame. Nothing while the ship does not thrust.
void RunExhaust(Entity& owner, Ship& ship, float dt);
