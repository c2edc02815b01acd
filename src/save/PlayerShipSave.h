#pragma once

#include <optional>
#include <string>

class Entity;

// The one saved game: the player's ship, whose tiles, turrets, money, level and augments
// are the whole progress of a run.
inline constexpr const char* PlayerShipSavePath = "Saves/ShipMainSave.json";

// Writes the player's ship to the save; without a ship nothing is written. A save that
// fails leaves the old one as it was; the first failure after a save that worked returns
// what to tell the player (the system's reason: no space, read-only), else nothing.
std::optional<std::string> SavePlayerShip();

// The saved ship, now managed; a fresh ship when there is no save. A save that cannot be
// read is copied aside under a dated backup name first and a fresh ship replaces it.
Entity* LoadPlayerShip();

// Replaces any "PlayerShip" with a fresh one from the player-ship archetype, with the
// starting money and thrust. Null when that archetype is missing.
Entity* MakeNewPlayerShip();

// The backup name of a damaged save for a failure kind (1 component, 2 JSON, 3 JSON
// type) on a day written as year-month-day; the second and later copies of one day carry
// their number after the date, " (2)" and on.
std::string SaveBackupPath(int kind, const std::string& isoDate, int copy = 1);
