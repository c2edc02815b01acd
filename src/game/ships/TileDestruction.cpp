/*
 * Takes single tiles off a ship and settles what the loss means, and wears the player's tiles down
 * with poison. DestroyTile pays first, then plays the effects, shrinks a running boost and erases
 * the tile last, because the boost step still counts it. A refund goes straight to the player's
 * controller, while payouts for enemy tiles add up in the run's totals. Poison only lowers health
 * and removes nothing itself.
 */
#include "game/ships/TileDestruction.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"
#include "game/RunState.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/TileBreakEffects.h"
#include "game/ships/ai/EnemyShipController.h"

#include <algorithm>

namespace
{
constexpr float TreasureCargoValue = 1000.0f;

bool CarriesTreasure(const Entity& ship)
{
    // Having the Treasure behaviour in the list is enough; it need not be active.
    const EnemyShipController* controller = ship.GetComponent<EnemyShipController>();
    if (controller == nullptr)
        return false;
    return std::any_of(controller->behaviours.begin(), controller->behaviours.end(),
                       [](const auto& behaviour) { return behaviour.first == ShipAIType::Treasure; });
}

void Pay(Entity& ship, BuildingType type, bool byPlayer)
{
    const float cost = buildingCosts.at(type);
    // The player's ship is refunded whoever broke the tile, and returning here keeps its tiles out
    // of the run's count of destroyed enemy tiles.
    if (PlayerShipController* player = ship.GetComponent<PlayerShipController>())
    {
        player->money += refundFactor * cost;
        return;
    }
    if (!byPlayer)
        return;
    // Cargo on a treasure ship is paid by the fixed value instead of its cost: a payout factor of
    // 0.1 yields 100.
    const bool treasure = type == BuildingType::CargoTile && CarriesTreasure(ship);
    runDestroyPayout += destroyPayoutFactor * (treasure ? TreasureCargoValue : cost);
    runDestroyedEnemyTiles += 1;
}

// A lost booster takes its share of the boost still running with it.
void ShrinkBoost(Ship& ship)
{
    if (ship.boostTimer <= 0.0f)
        return;
    // The lost tile is still in the map, so this count includes it and boosters - 1 are left.
    const auto boosters = std::count_if(ship.buildings.begin(), ship.buildings.end(),
                                        [](const auto& entry) { return entry.second.type == BuildingType::BoostTile; });
    const float factor = ship.augments.Value(AugmentType::BoostDurationFactor);
    const float before = ship.MaxBoostTime();
    TraceFormat("{} {} {}", boosters, factor, ship.boostTimer);
    // With 3 boosters, a factor of 2, a maximum of 6 and 3 seconds left, this gives 2 * 2 / 6 * 3
    // = 2 seconds. Losing the last booster gives 0 and ends the boost.
    ship.boostTimer = static_cast<float>(boosters - 1) * factor / before * ship.boostTimer;
    TraceFormat("New Boost Time: {}", ship.boostTimer);
}
}

void DestroyTile(Entity& ship, Vec2i cell, bool byPlayer)
{
    Ship* hull = ship.GetComponent<Ship>();
    if (hull == nullptr)
        return;
    // A cell without a tile ends here, so destroying the same cell twice pays and plays only once.
    const auto it = hull->buildings.find(cell);
    if (it == hull->buildings.end())
        return;
    const BuildingType type = it->second.type;
    Pay(ship, type, byPlayer);
    PlayTileBreakSound(ship, *hull, cell, type);
    PlayTileBreakEffects(ship, cell, type);
    if (type == BuildingType::BoostTile)
        ShrinkBoost(*hull);
    BurstTileIntoChunks(ship, cell, type);
    // This invalidates iterators to the tile, so a caller looping over the buildings must not go
    // on from the one it held.
    hull->buildings.erase(it);
}

void PoisonPlayerShip(float damage)
{
    Entity* ship = EntityManager::Get().GetPlayerShip();
    Ship* hull = ship != nullptr ? ship->GetComponent<Ship>() : nullptr;
    if (hull == nullptr)
        return;
    // Health may drop below zero: 0.5 with a damage of 2 becomes -1.5, and the 0.1 test then
    // spares the tile further loss.
    for (auto& [cell, tile] : hull->buildings)
        if (tile.health >= 0.1f && tile.type != BuildingType::ControlRoom)
            tile.health -= damage;
}
