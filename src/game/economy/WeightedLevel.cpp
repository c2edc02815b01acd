#include "game/economy/WeightedLevel.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"

#include <algorithm>
#include <cmath>

namespace
{
// The player's worth: the purse plus what the ship would cost to build again.
float ShipValueWithPurse(Entity& ship, float money)
{
    const Ship* hull = ship.GetComponent<Ship>();
    return hull != nullptr ? hull->ShipValue(money) : money;
}

}

int WeightedLevelBonus(float worth)
{
    // A purse in debt (or a damaged save) is worth nothing; the root of a negative number
    // is not a level.
    if (!(worth > 0.0f))
        return 0;
    const float bonus = std::pow(worth, moneyLevelFactor) / moneyLevelScale;
    return std::isfinite(bonus) ? static_cast<int>(std::min(bonus, 1.0e6f)) : 0;
}

int GetWeightedLevel()
{
    Entity* ship = EntityManager::Get().GetPlayerShip();
    if (ship == nullptr)
    {
        Trace("PlayerShip not found in GetWeightedLevel");
        return 1;
    }
    const PlayerShipController& controller = *ship->GetComponent<PlayerShipController>();
    return controller.currentLevel + WeightedLevelBonus(ShipValueWithPurse(*ship, controller.money));
}
