#include "game/ships/build/UndoHistory.h"

#include "ecs/Entity.h"
#include "engine/GameFlow.h"
#include "game/CampaignState.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"

#include <utility>

ShipSnapshot UndoHistory::Take(const Entity& ship)
{
    ShipSnapshot snapshot;
    if (const PlayerShipController* controller = ship.GetComponent<PlayerShipController>())
        snapshot.controller = *controller;
    if (const Ship* hull = ship.GetComponent<Ship>())
        snapshot.ship = *hull;
    return snapshot;
}

void UndoHistory::Restore(Entity& ship, const ShipSnapshot& snapshot)
{
    if (PlayerShipController* controller = ship.GetComponent<PlayerShipController>();
        controller != nullptr && !snapshot.controller.is_null())
        from_json(snapshot.controller, *controller);
    Ship* hull = ship.GetComponent<Ship>();
    if (hull == nullptr || snapshot.ship.is_null())
        return;
    AugmentList augments = hull->augments;
    const bool picked = optionPicked;
    from_json(snapshot.ship, *hull);
    hull->augments = std::move(augments);
    optionPicked = picked;
    for (auto& [cell, tile] : hull->buildings)
    {
        tile.owner = &ship;
        tile.damageFrame = DamageFrame(tile.type, tile.health);
    }
    hull->RecomputeEdgeTiles();
}

void UndoHistory::Push(ShipSnapshot snapshot)
{
    redo.clear();
    undo.push_back(std::move(snapshot));
    while (undo.size() > Capacity)
        undo.pop_front();
}

namespace
{
// Restores the newest snapshot of one list, putting the ship as it was on the other.
template <typename From, typename To>
bool Step(From& from, To& to, Entity& ship)
{
    if (from.empty())
        return false;
    to.push_back(UndoHistory::Take(ship));
    UndoHistory::Restore(ship, from.back());
    from.pop_back();
    return true;
}
}

bool UndoHistory::Undo(Entity& ship)
{
    return Step(undo, redo, ship);
}

bool UndoHistory::Redo(Entity& ship)
{
    return Step(redo, undo, ship);
}

void UndoHistory::Clear()
{
    undo.clear();
    redo.clear();
}
