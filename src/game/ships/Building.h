#pragma once

#include "engine/Json.h"
#include "game/ships/BuildingType.h"
#include "game/ships/turrets/TurretInstance.h"

#include <cstdint>
#include <memory>

class Entity;

// One tile of a ship. Copies are deep: a copied ship gets turrets of its own.
struct Building
{
    // The crack-overlay frame of an undamaged tile: no overlay.
    static constexpr std::int32_t NoDamageFrame = 50;

    float exhaustTimer = 0.0f;              // seconds toward the next exhaust particle
    std::unique_ptr<TurretInstance> turret; // null when the tile carries none
    BuildingType type = BuildingType::GeneratorTile;
    float health = 0.0f;
    std::int32_t damageFrame = NoDamageFrame;
    Entity* owner = nullptr;  // the ship's entity, set when the ship loads and starts
    float markerPhase = 0.0f; // [0, 1), animation phase of the empty-port marker

    Building() = default;
    Building(const Building& other);
    Building& operator=(const Building& other);
    Building(Building&&) noexcept = default;
    Building& operator=(Building&&) noexcept = default;
};

// {"type": name, "health", "turret": instance or null}. A missing "health" is the kind's
// maximum from the buildings configuration; a missing "turret" leaves the turret as it was.
void to_json(Json& j, const Building& building);
void from_json(const Json& j, Building& building);
