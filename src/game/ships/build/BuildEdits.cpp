/*
 * Carries out the build tools' edits on the player's ship, changing its tile map and its purse
 * together. An edit first hands over to the plan or refuses if it must, then calls WillChange, and
 * only then touches money or tiles, so the snapshot shows the ship as it was. The selection tools
 * share one filter that passes them the cells they may act on. Prices come from one function, so a
 * tile is sold or copied at the same worth, turret included.
 */
#include "game/ships/build/BuildEdits.h"

#include "ecs/Entity.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/ShipPlan.h"
#include "game/ships/turrets/TurretDefinition.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{
// Looks at the eight cells around this one; the cell itself is left out, so a tile standing there
// does not count as its own neighbour.
bool TouchesShip(const Ship& ship, Vec2i cell)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx != 0 || dy != 0) && ship.buildings.contains({cell.x + dx, cell.y + dy}))
                return true;
    return false;
}

// The selected cells a selection tool may act on: within the radius and not the control room.
template <typename Visit>
void ForEditableCells(BuildTarget& target, Visit visit)
{
    for (const Vec2i cell : target.state.selection)
    {
        if (!InBuildRadius(target, cell))
            continue;
        const auto it = target.ship.buildings.find(cell);
        if (it != target.ship.buildings.end() && it->second.type == BuildingType::ControlRoom)
            continue;
        // The tile is looked up afresh for each cell and not used after this call, because the
        // visitor may add or erase tiles. Null tells it the cell is empty.
        visit(cell, it != target.ship.buildings.end() ? &it->second : nullptr);
    }
}

EditResult Changed(bool changed)
{
    return changed ? EditResult::Done : EditResult::Ignored;
}
}

Building NewTile(BuildingType type, Entity& owner)
{
    Building tile;
    tile.type = type;
    tile.health = buildingHealth.at(type);
    tile.damageFrame = DamageFrame(type, tile.health);
    tile.owner = &owner;
    return tile;
}

std::optional<BuildTarget> BuildTarget::Of(Entity& entity, BuildState& state)
{
    Ship* ship = entity.GetComponent<Ship>();
    PlayerShipController* controller = entity.GetComponent<PlayerShipController>();
    if (ship == nullptr || controller == nullptr)
        return std::nullopt;
    // The target keeps references, so the entity, its two components and the build state must
    // outlive it. beforeChange starts empty; the caller sets it before the first edit if it wants
    // a snapshot.
    return BuildTarget{entity, *ship, *controller, state, {}, false};
}

float TilePrice(const Building& tile)
{
    float price = buildingCosts.at(tile.type);
    // A tile with no turret, or whose turret has no definition, is worth its kind's price alone.
    if (tile.turret != nullptr && tile.turret->definition != nullptr)
        price += tile.turret->definition->cost;
    return price;
}

// The reach is a square around cell (0, 0), not a circle: a radius of 3 allows 7 × 7 cells, with
// (3, -3) inside and (4, 0) outside.
bool InBuildRadius(const BuildTarget& target, Vec2i cell)
{
    const int radius = target.controller.buildRadius;
    return std::abs(cell.x) <= radius && std::abs(cell.y) <= radius;
}

// The corners may come in either order, and equal corners give one cell. (2, 0) and (1, 1) give
// (1, 1), (1, 0), (2, 1), (2, 0).
std::vector<Vec2i> CellsBetween(Vec2i a, Vec2i b)
{
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    std::vector<Vec2i> cells;
    cells.reserve(static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1));
    for (int x = x0; x <= x1; ++x)
        for (int y = y1; y >= y0; --y)
            cells.push_back({x, y});
    return cells;
}

EditResult PlaceTile(BuildTarget& target, Vec2i cell)
{
    if (target.state.planMode)
        return PlanTile(target, cell);
    if (!InBuildRadius(target, cell) || !target.state.buildMode || target.ship.buildings.contains(cell))
        return EditResult::Ignored;
    if (!TouchesShip(target.ship, cell))
        return EditResult::Denied;
    const BuildingType type = target.state.selectedBuildingType;
    const float cost = target.state.freeBuild ? 0.0f : buildingCosts.at(type);
    // Free building skips the check outright instead of relying on the cost of 0, since a purse
    // below zero would still fail the comparison.
    if (!target.state.freeBuild && target.controller.money < cost)
        return EditResult::Denied;
    target.WillChange();
    target.controller.money -= cost;
    target.ship.buildings.emplace(cell, NewTile(type, target.entity));
    return EditResult::Done;
}

EditResult EraseTile(BuildTarget& target, Vec2i cell)
{
    if (target.state.planMode)
        return UnplanTile(target, cell);
    const auto it = target.ship.buildings.find(cell);
    if (it == target.ship.buildings.end())
        return EditResult::Ignored;
    // Tested before the build mode, so picking the control room is Denied in either mode, while
    // other tiles are Ignored when neither free building nor build mode is on.
    if (it->second.type == BuildingType::ControlRoom)
        return EditResult::Denied;
    if (!target.state.freeBuild && !target.state.buildMode)
        return EditResult::Ignored;
    target.WillChange();
    // Free building charges nothing for a tile, so it refunds nothing either. The refund is read
    // through the iterator and has to come before the erase.
    if (!target.state.freeBuild)
        target.controller.money += TilePrice(it->second);
    target.ship.buildings.erase(it);
    return EditResult::Done;
}

EditResult FillSelection(BuildTarget& target)
{
    if (target.state.planMode)
        return PlanSelection(target);
    const BuildingType type = target.state.selectedBuildingType;
    const float cost = buildingCosts.at(type);
    // Checking the whole selection up front bounds the total charge, so the loop needs no check of
    // its own. Ten selected cells at 20 each need 200 in the purse, even if only four are empty
    // and the charge comes to 80.
    if (target.controller.money < static_cast<float>(target.state.selection.size()) * cost)
        return EditResult::Denied;
    bool changed = false;
    ForEditableCells(target,
                     [&](Vec2i cell, Building* tile)
                     {
                         if (tile != nullptr)
                             return;
                         target.WillChange();
                         target.controller.money -= cost;
                         target.ship.buildings.emplace(cell, NewTile(type, target.entity));
                         changed = true;
                     });
    return Changed(changed);
}

EditResult DeleteSelection(BuildTarget& target)
{
    if (target.state.planMode)
        return UnplanSelection(target);
    bool changed = false;
    ForEditableCells(target,
                     [&](Vec2i cell, Building* tile)
                     {
                         if (tile == nullptr)
                             return;
                         target.WillChange();
                         // The price must be read first: the erase below destroys the tile this
                         // pointer refers to.
                         target.controller.money += TilePrice(*tile);
                         target.ship.buildings.erase(cell);
                         changed = true;
                     });
    return Changed(changed);
}

EditResult MoveSelection(BuildTarget& target, Vec2i offset)
{
    // Moving and copying are for the ship's own tiles.
    if (offset == Vec2i{} || target.state.planMode)
        return EditResult::Ignored;
    auto& buildings = target.ship.buildings;
    // Tiles are lifted off the ship first and set down afterwards, so a row can shift onto its own
    // cells. With (1, 0) and (2, 0) moved by (1, 0), the first finds (2, 0) already vacated
    // whatever the order of the selection.
    std::vector<std::pair<Vec2i, Building>> moving;
    bool changed = false;
    ForEditableCells(target,
                     [&](Vec2i cell, Building* tile)
                     {
                         if (tile == nullptr)
                             return;
                         const Vec2i to{cell.x + offset.x, cell.y + offset.y};
                         if (!InBuildRadius(target, to))
                             return;
                         target.WillChange();
                         // A tile cannot land on the control room: it is sold, turret and all.
                         const auto there = buildings.find(to);
                         if (there != buildings.end() && there->second.type == BuildingType::ControlRoom)
                             target.controller.money += TilePrice(*tile);
                         else
                             moving.emplace_back(to, std::move(*tile));
                         buildings.erase(cell);
                         changed = true;
                     });
    // Lifted tiles share one offset and cannot collide with each other, only with tiles that
    // stayed. At radius 5 and offset (1, 0), the tile on (5, 0) stays because (6, 0) is out of
    // reach, so the one arriving from (4, 0) is sold.
    for (auto& [to, tile] : moving)
    {
        // A tile that did not move keeps its cell; the one arriving there is sold.
        if (buildings.contains(to))
            target.controller.money += TilePrice(tile);
        else
            buildings.emplace(to, std::move(tile));
    }
    return Changed(changed);
}

EditResult PasteSelection(BuildTarget& target, Vec2i offset)
{
    if (target.state.planMode)
        return EditResult::Ignored;
    auto& buildings = target.ship.buildings;
    // Gathered first, so a copy landing inside the selection is not copied again.
    std::vector<std::pair<Vec2i, Building>> copies;
    ForEditableCells(target,
                     [&](Vec2i cell, Building* tile)
                     {
                         const Vec2i to{cell.x + offset.x, cell.y + offset.y};
                         if (tile != nullptr && InBuildRadius(target, to) && !buildings.contains(to))
                             copies.emplace_back(to, *tile);
                     });
    bool changed = false;
    for (auto& [to, tile] : copies)
    {
        // Catches a cell listed twice in the selection: its second copy finds the first one in
        // place and is not paid for.
        if (buildings.contains(to))
            continue;
        target.WillChange();
        // The purse is not checked here and may go below zero, so callers ask MoneyAfterCopy
        // first. The price is taken while the copy is still whole, before it is moved into the
        // map.
        target.controller.money -= TilePrice(tile);
        tile.owner = &target.entity;
        buildings.emplace(to, std::move(tile));
        changed = true;
    }
    return Changed(changed);
}

// Counts each selected tile, even one whose copy would be skipped as blocked or out of reach, so a
// paste may leave more than this. A purse of 500 with tiles worth 100 and 150 gives 250.
float MoneyAfterCopy(const BuildTarget& target)
{
    float money = target.controller.money;
    for (const Vec2i cell : target.state.selection)
        if (const auto it = target.ship.buildings.find(cell); it != target.ship.buildings.end())
            money -= TilePrice(it->second);
    return money;
}

TurretSwap SwapCost(const Building& port, const TurretDefinition& definition)
{
    // Both differences can be negative: swapping a turret worth 250 for one worth 100 gives a cost
    // of -150, which pays the player 150 when it is subtracted from the purse.
    TurretSwap swap{definition.cost, definition.energyCost};
    if (port.turret != nullptr && port.turret->definition != nullptr)
    {
        swap.cost -= port.turret->definition->cost;
        swap.energy -= port.turret->definition->energyCost;
    }
    return swap;
}

EditResult MountTurret(BuildTarget& target, Vec2i cell, TurretDefinition& definition, bool free)
{
    const auto it = target.ship.buildings.find(cell);
    if (it == target.ship.buildings.end() || it->second.type != BuildingType::AttachmentPort)
        return EditResult::Ignored;
    Building& port = it->second;
    const TurretSwap swap = SwapCost(port, definition);
    // Energy is compared as a difference too, since the old turret's share is released by the
    // swap: going from 3 to 5 needs only 2 spare. A free mount skips both limits.
    if (!free && (swap.cost > target.controller.money || target.ship.FreeEnergy() < swap.energy))
        return EditResult::Denied;
    target.WillChange();
    if (!free)
        target.controller.money -= swap.cost;
    auto turret = std::make_unique<TurretInstance>();
    FindTurret(*turret, definition.name);
    // Replaces whatever the port carried, so the swap has to be worked out before this, while the
    // old definition can still be read.
    port.turret = std::move(turret);
    return EditResult::Done;
}
