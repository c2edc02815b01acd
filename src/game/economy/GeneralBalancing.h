#pragma once

#include "engine/config/ConfigTable.h"
#include "game/content/Difficulty.h"
#include "game/economy/AugmentList.h"
#include "physics/Drag.h" // dragCoefficient, which this file sets

#include <cstdint>
#include <map>
#include <string>

// The campaign's balancing numbers from "Configs/GeneralBalancing.json". They hold the
// compiled-in defaults until that file is loaded.
extern float startingMoney;                                // purse of a new ship
extern float startingThrust;                               // thrusterForce of a new ship
extern float startingRotationalThrust;                     // rotationalThrusterForce of a new ship
extern std::map<Difficulty, float> moneyPerCargo;          // payout per delivered CargoTile
extern std::map<Difficulty, float> difficultySpawnRateMod; // how fast event intervals run down
extern float moneyLevelFactor;                             // exponent of the player's worth in the weighted level
extern float moneyLevelScale;                              // divisor of that term
extern float levelBonusConstant;                           // delivery bonus per level
extern float refundFactor;                                 // share of a lost player tile's cost paid back
extern float destroyPayoutFactor;                          // share of a destroyed enemy tile's cost paid out
extern float shipBounce;       // share of two ships' closing speed they part with after a bump: 0 none, 1 all
extern float endPointDistance; // the hazard fields reach this distance + 5000
extern std::string playerShipArchetype;
extern std::int32_t maximumLevel;   // victory after this many deliveries
extern std::int32_t augmentOptions; // upgrade cards offered at once
extern AugmentTable augmentTable;   // the "Augments" entry

// The upgrade table the game ships with: every kind can be picked once.
AugmentTable DefaultAugmentTable();

// The table of "Configs/GeneralBalancing.json", bound to the variables above, in file key
// order. The difficulty maps are written as [difficulty name, value] pairs.
ConfigTable GeneralBalancingConfig();
