#pragma once

#include "engine/Json.h"
#include "engine/Vec2.h"
#include "game/ships/BuildingType.h"
#include "game/ships/TileCoordinates.h"
#include "game/ships/build/BuildEdits.h"

#include <string>
#include <unordered_map>

// The plan: tiles (and the turrets on planned ports) the player means to build once the
// money is there. Planned tiles are no part of the ship: free, drawn as ghosts, not counted
// by READY or the stats; "Build plan" buys them. The plan is kept with the ship's save.
struct PlannedTile
{
    BuildingType type = BuildingType::ShieldingTile;
    std::string turret; // the definition a planned port carries; empty: none
};
using ShipPlan = std::unordered_map<Vec2i, PlannedTile, TileHash>;

// Beside the ship's save, written and read with it.
inline constexpr const char* ShipPlanSavePath = "Saves/ShipPlan.json";

// The plan in the save folder: written with the ship (an empty plan removes the file), read
// back with it. A file that cannot be read gives an empty plan and one trace line; one that
// cannot be written is said in the trace and play goes on.
void SavePlanFile(const ShipPlan& plan);
ShipPlan LoadPlanFile();

// [[x, y, "CargoTile", "Basic Turret" or ""], ...], in column order. A reader skips every
// entry that is not such an array or names no tile kind (the developer's asteroid tile and
// the control room are no plan's).
Json PlanToJson(const ShipPlan& plan);
ShipPlan PlanFromJson(const Json& j);

// The build tools in plan mode. The pencil plans the selected kind on a cell within the
// radius that neither the ship nor the plan holds (Ignored otherwise) and, erasing, takes a
// cell out of the plan; the rectangle plans the selection's free cells and delete takes the
// selection out of the plan. A turret goes on a planned port. Nothing costs money.
EditResult PlanTile(BuildTarget& target, Vec2i cell);
EditResult UnplanTile(BuildTarget& target, Vec2i cell);
EditResult PlanSelection(BuildTarget& target);
EditResult UnplanSelection(BuildTarget& target);
EditResult PlanTurret(BuildTarget& target, Vec2i cell, const std::string& definition);

// What "Build plan" did: the tiles bought, and what the planned tiles left would cost.
struct PlanBuild
{
    int built = 0;
    float restCost = 0.0f;
};
// Buys planned tiles, the nearest to the control room first, each only where it touches the
// ship, until the money runs out or none is left that touches; a planned port's turret is
// mounted with it when the money allows. Paid and undone like the pencil.
PlanBuild BuildPlan(BuildTarget& target);
// What one planned tile costs to build, its turret included.
float PlannedTilePrice(const PlannedTile& tile);
// What the planned tiles that are not built yet would cost, turrets included.
float PlanCost(const BuildTarget& target);
