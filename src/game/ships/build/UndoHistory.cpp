/*
 * Keeps build edits reversible by holding JSON snapshots of a ship on two lists. The caller takes
 * a snapshot before an edit and pushes it. A step stores the present state on the opposite list
 * and then reads the newest entry back, so undo and redo are one routine with the lists swapped.
 */
#include "game/ships/build/UndoHistory.h"

#include "ecs/Entity.h"
#include "engine/GameFlow.h"
#include "game/CampaignState.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"

#include <utility>

ShipSnapshot UndoHistory::Take(const Entity& ship, const ShipPlan* plan)
{
    ShipSnapshot snapshot;
    if (plan != nullptr)
        snapshot.plan = PlanToJson(*plan);
    if (const PlayerShipController* controller = ship.GetComponent<PlayerShipController>())
        snapshot.controller = *controller;
    if (const Ship* hull = ship.GetComponent<Ship>())
        snapshot.ship = *hull;
    return snapshot;
}

void UndoHistory::Restore(Entity& ship, const ShipSnapshot& snapshot, ShipPlan* plan)
{
    if (plan != nullptr && !snapshot.plan.is_null())
        *plan = PlanFromJson(snapshot.plan);
    if (PlayerShipController* controller = ship.GetComponent<PlayerShipController>();
        controller != nullptr && !snapshot.controller.is_null())
        from_json(snapshot.controller, *controller);
    Ship* hull = ship.GetComponent<Ship>();
    if (hull == nullptr || snapshot.ship.is_null())
        return;
    // Reading the snapshot overwrites the hull, so the current augments are copied out first and
    // moved back after. optionPicked lives outside the hull and is held the same way, which keeps
    // its value whatever the read does to it.
    AugmentList augments = hull->augments;
    const bool picked = optionPicked;
    from_json(snapshot.ship, *hull);
    hull->augments = std::move(augments);
    optionPicked = picked;
    for (auto& [cell, tile] : hull->buildings)
    {
        // The owner pointer is set to this entity again, and the damage frame is worked out from
        // the type and health just restored.
        tile.owner = &ship;
        tile.damageFrame = DamageFrame(tile.type, tile.health);
    }
    hull->RecomputeEdgeTiles();
}

void UndoHistory::Push(ShipSnapshot snapshot)
{
    redo.clear();
    undo.push_back(std::move(snapshot));
    // A 257th push drops the oldest entry. Steps only move entries between the lists, so both
    // together never exceed Capacity and Step needs no trimming.
    while (undo.size() > Capacity)
        undo.pop_front();
}

namespace
{
// Restores the newest snapshot of one list, putting the ship as it was on the other.
template <typename From, typename To>
bool Step(From& from, To& to, Entity& ship, ShipPlan* plan)
{
    if (from.empty())
        return false;
    // Must come before Restore, which overwrites the state being saved here. The entry is popped
    // last because Restore reads it by reference.
    to.push_back(UndoHistory::Take(ship, plan));
    UndoHistory::Restore(ship, from.back(), plan);
    from.pop_back();
    return true;
}
}

bool UndoHistory::Undo(Entity& ship)
{
    return Step(undo, redo, ship, nullptr);
}

bool UndoHistory::Undo(Entity& ship, ShipPlan& plan)
{
    return Step(undo, redo, ship, &plan);
}

bool UndoHistory::Redo(Entity& ship)
{
    return Step(redo, undo, ship, nullptr);
}

bool UndoHistory::Redo(Entity& ship, ShipPlan& plan)
{
    return Step(redo, undo, ship, &plan);
}

void UndoHistory::Clear()
{
    undo.clear();
    redo.clear();
}
