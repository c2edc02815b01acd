#pragma once

#include "game/ships/turrets/TurretDefinition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Every turret definition, in file order. Each record keeps its address for the whole run:
// turret instances point at them.
extern std::vector<std::unique_ptr<TurretDefinition>> turretDefinitions;

// Reads "Configs/Turrets.json", whose top level maps turret names to definitions. A name
// that is already known is read again into its existing record, so instances that point
// at it stay valid; new names are appended. A missing or malformed file raises the JSON
// library's parse error.
void LoadTurretDefinitions(const std::string& path = "Configs/Turrets.json");

// The definition of that name, or null.
TurretDefinition* FindTurretDefinition(std::string_view name);
