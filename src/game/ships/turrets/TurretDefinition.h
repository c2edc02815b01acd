#pragma once

#include "engine/Json.h"
#include "engine/Vec2.h"
#include "game/ships/turrets/ProjectileEntry.h"
#include "graphics/Sprite.h"
#include "physics/Transform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a shooter fires and how: one named entry of "Configs/Turrets.json". Turrets on
// ships and the hazard fields share these records, so a change to one reaches every user.
struct TurretDefinition
{
    std::string name; // the key of the entry in the file
    std::vector<ProjectileEntry> projectiles;
    float cooldownTimer = 0.0f; // seconds between bursts; 0 never fires
    float spread = 0.0f;        // radians, random either side per projectile
    std::int32_t projectilesPerShot = 1;
    float separation = 0.0f;       // radians between neighbouring projectiles of a shot
    float collectiveSpread = 0.0f; // radians, random either side for the whole shot
    std::int32_t burstShots = 0;
    float burstCooldownTimer = 0.0f;         // seconds between the shots of a burst
    float horizontalSpread = 0.0f;           // units, random sideways per projectile
    float horizontalSeparation = 0.0f;       // units, spacing parameter of the row
    float horizontalCollectiveSpread = 0.0f; // units, random sideways for the whole shot
    Vec2f spawnOffset;                       // muzzle in the shooter's local frame
    bool canBuy = false;                     // offered in the turret shop
    float cost = 100.0f;
    std::int32_t energyCost = 3;
    std::optional<Sprite> renderer; // how a mounted turret is drawn; none draws nothing
    Transform offsetTransform;      // turret sprite relative to its tile, in tile units
    // Scales the sideways vector by the shooter's width. Never set from the file.
    bool scaleSidewaysBySize = false;
};

// Keys "projectiles", "cooldownTimer", "spread", "projectilesPerShot", "separation",
// "collectiveSpread", "burstShots", "burstCooldownTimer", "horizontalSpread",
// "horizontalSeparation", "horizontalCollectiveSpread", "spawnOffset", "canBuy", "cost",
// "energyCost", "renderer", "offsetTransform"; the three angles in degrees. The name is
// the key the definition stands under and is not part of the object.
void to_json(Json& j, const TurretDefinition& definition);
void from_json(const Json& j, TurretDefinition& definition);
