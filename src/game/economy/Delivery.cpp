/*
 * Works out what a delivery pays and whether it wins the campaign, reading the balancing globals
 * at each call. The level passed in is already raised for the delivery, hence the subtractions of
 * 1.
 */
#include "game/economy/Delivery.h"

#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"

float CargoValueOf(Difficulty difficulty)
{
    // Uses find because operator[] would insert a rate of 0 and hide the error from the next call.
    if (const auto rate = moneyPerCargo.find(difficulty); rate != moneyPerCargo.end())
        return rate->second;
    Trace("[ERROR] Money Per Cargo has no rate for difficulty %d: the cargo pays nothing",
          static_cast<int>(difficulty));
    return 0.0f;
}

DeliveryPayout PayDelivery(std::int32_t cargoTiles, Difficulty difficulty, std::int32_t currentLevel,
                           float destroyPayout)
{
    DeliveryPayout payout;
    payout.cargo = static_cast<float>(cargoTiles) * CargoValueOf(difficulty);
    // Level 3 with a levelBonusConstant of 2 gives (3 - 1) * 2 = 4; level 1 gives no bonus.
    payout.levelBonus = static_cast<float>(currentLevel - 1) * levelBonusConstant;
    payout.destroyed = destroyPayout;
    return payout;
}

bool DeliveryWinsTheCampaign(std::int32_t currentLevel, bool endless)
{
    // An exact match: with a maximumLevel of 5 it holds at level 6 only.
    return !endless && currentLevel - 1 == maximumLevel;
}
