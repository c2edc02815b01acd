#pragma once

class Entity;

// The reference player's rule of thumb at the station. Each visit it takes an upgrade card
// by a fixed order of preference, then spends most of its purse growing the ship outward
// from the control room in fixed proportions: cargo and shielding in equal parts, then
// generators, guns on ports and boosters, with generators added until the boosters and guns
// have the power they draw. Returns whether the ship is ready to leave.
bool BuildAtStation(Entity& player);
