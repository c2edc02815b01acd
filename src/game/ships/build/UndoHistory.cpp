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

bool UndoHistory::Undo(Entity& ship)
{
    if (undo.empty())
        return false;
    redo.push_back(Take(ship));
    Restore(ship, undo.back());
    undo.pop_back();
    return true;
}

bool UndoHistory::Redo(Entity& ship)
{
    if (redo.empty())
        return false;
    undo.push_back(Take(ship));
    Restore(ship, redo.back());
    redo.pop_back();
    return true;
}

void UndoHistory::Clear()
{
    undo.clear();
    redo.clear();
}
