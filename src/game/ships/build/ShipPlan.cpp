/*
 * Edits, stores, prices and buys the tiles of the build state's plan. The editing functions all
 * work on that one map: each calls WillChange just before a real change and answers Ignored when
 * there is nothing to change, and the selection versions run the single-cell ones over the
 * selected cells. Saving and loading go through PlanToJson and PlanFromJson, so entries in the
 * file are checked one by one. BuildPlan turns planned cells into ship tiles through PlaceTile and
 * MountTurret, then PlanCost prices what is left.
 */
#include "game/ships/build/ShipPlan.h"

#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/platform/Platform.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace
{
// Asked both when the pencil plans a tile and when a plan is read, so neither way in can put these
// two kinds into a plan.
bool Plannable(BuildingType type)
{
    return type != BuildingType::ControlRoom && type != BuildingType::AsteroidTile;
}

// A cell already planned is not free either: planning over it changes nothing until it is taken
// out of the plan.
bool Free(const BuildTarget& target, Vec2i cell)
{
    return !target.ship.buildings.contains(cell) && !target.state.plan.contains(cell);
}

// An empty name and a name with no definition both cost 0, so a plan naming an unknown turret can
// still be priced.
float TurretPrice(const std::string& name)
{
    const TurretDefinition* definition = name.empty() ? nullptr : FindTurretDefinition(name);
    return definition != nullptr ? definition->cost : 0.0f;
}

// The planned cells the ship does not hold yet, nearest the control room first (ties in
// column order).
std::vector<Vec2i> Unbuilt(const BuildTarget& target)
{
    // Without a control room the distances are measured from this starting value.
    Vec2i room{};
    for (const auto& [cell, tile] : target.ship.buildings)
        if (tile.type == BuildingType::ControlRoom)
            room = cell;
    std::vector<Vec2i> cells;
    for (const auto& [cell, planned] : target.state.plan)
        if (!target.ship.buildings.contains(cell))
            cells.push_back(cell);
    // The squared distance orders cells as the true one would and stays in whole numbers, so ties
    // are exact. From a room at 0,0, the cell 1,1 gives 2 and 2,0 gives 4, so 1,1 comes first.
    const auto distance = [room](Vec2i cell)
    {
        const int dx = cell.x - room.x, dy = cell.y - room.y;
        return dx * dx + dy * dy;
    };
    // The tie-break matters because the plan is an unordered map: without it, equally near cells
    // could be bought in a different order from one run to the next.
    std::sort(cells.begin(), cells.end(),
              [&](Vec2i a, Vec2i b)
              { return distance(a) != distance(b) ? distance(a) < distance(b) : TileLess{}(a, b); });
    return cells;
}
}

void SavePlanFile(const ShipPlan& plan)
{
    const std::string path = SavePath(ShipPlanSavePath);
    try
    {
        // Removing a file that is not there is no error, and LoadPlanFile reads a missing file as
        // an empty plan, so an empty plan survives the round trip.
        if (plan.empty())
            std::filesystem::remove(path);
        else
            WriteFileDurably(path, PlanToJson(plan).dump(2));
    }
    catch (const std::exception& failure)
    {
        TraceFormat("[ERROR] The ship's plan could not be saved, play goes on with it unsaved: {}", failure.what());
    }
}

ShipPlan LoadPlanFile()
{
    const std::string path = SavePath(ShipPlanSavePath);
    std::ifstream file(path, std::ios::binary);
    // A missing file is the normal sign of no plan, so it leaves no trace line.
    if (!file)
        return {};
    // The arguments mean no callback, no exceptions and comments allowed: broken text comes back
    // as a discarded value, which the next test catches.
    const Json j = Json::parse(file, nullptr, false, true);
    if (j.is_discarded() || !j.is_array())
    {
        TraceFormat("[ERROR] The ship's plan {} cannot be read; the ship starts without one", path);
        return {};
    }
    return PlanFromJson(j);
}

Json PlanToJson(const ShipPlan& plan)
{
    // Sorted first, so the same plan gives the same text whatever order the hash map holds it in.
    // A cargo tile at 2,-1 without a turret becomes [2, -1, "CargoTile", ""].
    const std::map<Vec2i, PlannedTile, TileLess> ordered(plan.begin(), plan.end());
    Json j = Json::array();
    for (const auto& [cell, planned] : ordered)
        j.push_back(Json::array({cell.x, cell.y, BuildingTypeName(planned.type), planned.turret}));
    return j;
}

ShipPlan PlanFromJson(const Json& j)
{
    ShipPlan plan;
    if (!j.is_array())
        return plan;
    for (const Json& entry : j)
    {
        // The size is tested before the elements are touched, and a bad entry is skipped alone
        // while the rest of the plan is still read.
        if (!entry.is_array() || entry.size() != 4 || !entry[0].is_number_integer() || !entry[1].is_number_integer() ||
            !entry[2].is_string() || !entry[3].is_string())
            continue;
        const BuildingType type = entry[2].get<BuildingType>();
        // The enum's reader gives its first kind to an unknown name: only a name it writes back counts.
        if (BuildingTypeName(type) != entry[2].get<std::string>() || !Plannable(type))
            continue;
        // When two entries name the same cell, the later one wins. The turret's name is taken as
        // it is, without looking for its definition.
        plan[{entry[0].get<int>(), entry[1].get<int>()}] = {type, entry[3].get<std::string>()};
    }
    return plan;
}

EditResult PlanTile(BuildTarget& target, Vec2i cell)
{
    if (!InBuildRadius(target, cell) || !Free(target, cell) || !Plannable(target.state.selectedBuildingType))
        return EditResult::Ignored;
    target.WillChange();
    target.state.plan[cell] = {target.state.selectedBuildingType, ""};
    return EditResult::Done;
}

EditResult UnplanTile(BuildTarget& target, Vec2i cell)
{
    // Tested before WillChange, so erasing an unplanned cell announces no change.
    if (!target.state.plan.contains(cell))
        return EditResult::Ignored;
    target.WillChange();
    target.state.plan.erase(cell);
    return EditResult::Done;
}

EditResult PlanSelection(BuildTarget& target)
{
    bool changed = false;
    // PlanTile stands left of the || on purpose: the other way round, the first success would stop
    // the remaining cells from being planned.
    for (const Vec2i cell : target.state.selection)
        changed = PlanTile(target, cell) == EditResult::Done || changed;
    return changed ? EditResult::Done : EditResult::Ignored;
}

EditResult UnplanSelection(BuildTarget& target)
{
    bool changed = false;
    // As in PlanSelection, the call comes first so that it runs for each cell.
    for (const Vec2i cell : target.state.selection)
        changed = UnplanTile(target, cell) == EditResult::Done || changed;
    return changed ? EditResult::Done : EditResult::Ignored;
}

EditResult PlanTurret(BuildTarget& target, Vec2i cell, const std::string& definition)
{
    const auto it = target.state.plan.find(cell);
    if (it == target.state.plan.end() || it->second.type != BuildingType::AttachmentPort)
        return EditResult::Ignored;
    // Choosing the turret already planned is no change. An empty name differs from a set one, so
    // passing it takes the turret off the port.
    if (it->second.turret == definition)
        return EditResult::Ignored;
    target.WillChange();
    it->second.turret = definition;
    return EditResult::Done;
}

PlanBuild BuildPlan(BuildTarget& target)
{
    PlanBuild result;
    BuildState& state = target.state;
    // The real tools do the buying: the plan mode and the selected kind are the player's.
    const bool planning = state.planMode;
    // PlaceTile is given no kind; it is handed over through selectedBuildingType, so the player's
    // own choice is kept here and put back after the loop.
    const BuildingType selected = state.selectedBuildingType;
    state.planMode = false;
    // Each round buys at most one tile and then sorts the remaining cells again; the loop ends
    // after a round in which no cell could be placed.
    for (bool placed = true; placed;)
    {
        placed = false;
        for (const Vec2i cell : Unbuilt(target))
        {
            // A copy, because its turret is still needed after PlaceTile has worked on the same
            // state.
            const PlannedTile planned = state.plan.at(cell);
            // The pencil's own rules: the cell must touch the ship and the purse must pay.
            state.selectedBuildingType = planned.type;
            // A refused cell does not end the round: a farther one may touch the ship or cost
            // less. PlaceTile is called rather than PlaceMirrored, so mirror mode adds no
            // unplanned tiles here.
            if (PlaceTile(target, cell) != EditResult::Done)
                continue;
            ++result.built;
            // The port must stand before its turret can go on. The result is not checked: the tile
            // counts as built even if the turret is refused.
            if (TurretDefinition* definition = planned.turret.empty() ? nullptr : FindTurretDefinition(planned.turret))
                MountTurret(target, cell, *definition);
            placed = true; // a new tile may let farther ones touch the ship
            break;
        }
    }
    state.planMode = planning;
    state.selectedBuildingType = selected;
    result.restCost = PlanCost(target);
    return result;
}

float PlannedTilePrice(const PlannedTile& tile)
{
    return buildingCosts.at(tile.type) + TurretPrice(tile.turret);
}

float PlanCost(const BuildTarget& target)
{
    float cost = 0.0f;
    for (const auto& [cell, planned] : target.state.plan)
    {
        const auto built = target.ship.buildings.find(cell);
        // A planned port of 50 with a turret of 200 adds 250 while unbuilt, only 200 once the port
        // stands empty, and nothing once it carries any turret.
        if (built == target.ship.buildings.end())
            cost += PlannedTilePrice(planned);
        else if (!planned.turret.empty() && built->second.turret == nullptr)
            cost += TurretPrice(planned.turret);
    }
    return cost;
}
