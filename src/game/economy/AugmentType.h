/*
 * Lists the upgrade kinds and ties each to its name in JSON. The kind is the key of both the
 * balancing table and a ship's picked levels, so the numeric order here is also the order in which
 * kinds are saved and their cards drawn.
 */
#pragma once

#include "engine/Json.h"

#include <cstdint>

// The kinds of upgrade. Each names the multiplier or amount its pick changes.
enum class AugmentType : std::int32_t
{
    // Its pair has to stay first in the mapping below, because the nlohmann macro falls back to
    // the first pair.
    None = 0,
    ProjectileDamageMultiplier = 1,
    ProjectileSpeedMultiplier = 2,
    TurretFireRateMultiplier = 3,
    ThrusterMultiplier = 4,
    RotationalThrusterMultiplier = 5,
    BoostFactor = 6,
    BoostDurationFactor = 7,
    // Falls when picked, from 15 to 10 in the default table, unlike the other kinds there.
    BoostCooldown = 8,
    TileHealthMultiplier = 9,
    // A new kind needs a pair in the mapping below as well; without one it would be written as
    // "None" and lose its identity on reading.
    PowerOutput = 10,
};

// An unknown name reads as None.
NLOHMANN_JSON_SERIALIZE_ENUM(AugmentType,
                             {
                                 {AugmentType::None, "None"},
                                 {AugmentType::ProjectileDamageMultiplier, "Projectile Damage Multiplier"},
                                 {AugmentType::ProjectileSpeedMultiplier, "Projectile Speed Multiplier"},
                                 {AugmentType::TurretFireRateMultiplier, "Turret Fire Rate Multiplier"},
                                 {AugmentType::ThrusterMultiplier, "Thruster Multiplier"},
                                 {AugmentType::RotationalThrusterMultiplier, "Rotational Thruster Multiplier"},
                                 {AugmentType::BoostFactor, "Boost Factor"},
                                 {AugmentType::BoostDurationFactor, "Boost Duration Factor"},
                                 {AugmentType::BoostCooldown, "Boost Cooldown"},
                                 {AugmentType::TileHealthMultiplier, "Tile Health Multiplier"},
                                 {AugmentType::PowerOutput, "Power Output"},
                             })
