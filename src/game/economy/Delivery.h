#pragma once

#include "game/content/Difficulty.h"

#include <cstdint>

// What one delivery pays: the cargo at the station's rate, the level bonus and what the
// run earned by breaking enemy tiles.
struct DeliveryPayout
{
    float cargo = 0.0f;
    float levelBonus = 0.0f;
    float destroyed = 0.0f;

    float Total() const { return cargo + levelBonus + destroyed; }
};

// What one cargo tile pays at a station of that difficulty. A difficulty the balancing file
// gives no rate for is logged as an error and pays nothing.
float CargoValueOf(Difficulty difficulty);

// The payout for cargoTiles delivered to a station of that difficulty by a player now at
// currentLevel (already raised for this delivery). A difficulty the balancing file gives no
// rate for is logged as an error and its cargo pays nothing.
DeliveryPayout PayDelivery(std::int32_t cargoTiles, Difficulty difficulty, std::int32_t currentLevel,
                           float destroyPayout);

// Whether leaving the reward scene at currentLevel ends the campaign: "Maximum Level"
// deliveries made, outside endless mode.
bool DeliveryWinsTheCampaign(std::int32_t currentLevel, bool endless);
