#pragma once

class Entity;
class Ship;

// What sits on the attachment ports: the mounted turrets, and in the station a blinking
// arrow on every empty port that invites one.
void DrawPorts(Entity& owner, Ship& ship);
