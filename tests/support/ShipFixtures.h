#pragma once

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/turrets/Projectile.h"
#include "particles/ParticleManager.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Ships and shots for the combat tests, built as the game builds them.

using TileList = std::vector<std::pair<Vec2i, BuildingType>>;

// A loaded, started ship of 40-unit tiles in the entity manager: the player's, or an enemy
// with no behaviours. Loading reads the hull sheet, so a GameHarness must have started.
inline Entity& AddTestShip(const TileList& tiles, bool player, Vec2f at = {})
{
    auto entity = std::make_unique<Entity>();
    entity->name = player ? "PlayerShip" : "EnemyShip";
    Transform transform;
    transform.position = at;
    transform.size = {40.0f, 40.0f};
    entity->AddComponent(transform);
    Ship ship;
    for (const auto& [cell, type] : tiles)
        ship.buildings[cell].type = type;
    entity->AddComponent(ship);
    entity->AddComponent(PhysicsAdvanced{});
    if (player)
        entity->AddComponent(PlayerShipController{});
    else
        entity->AddComponent(EnemyShipController{});
    entity->Load();
    entity->Init();
    return *EntityManager::Get().AddEntity(std::move(entity));
}

// A round shot outside the pool: its collider is as wide as the shot.
inline std::unique_ptr<Entity> MakeTestShot(Vec2f at, float worldRadius, float damage, Entity* owner,
                                            const std::string& name = "Bullet")
{
    auto shot = std::make_unique<Entity>();
    shot->name = name;
    Transform transform;
    transform.position = at;
    transform.size = {worldRadius * 2.0f, worldRadius * 2.0f};
    shot->AddComponent(transform);
    Physics physics;
    physics.velocity = {0.0f, 500.0f};
    shot->AddComponent(physics);
    CircleCollider collider;
    collider.radius = 1.0f;
    shot->AddComponent(collider);
    Projectile projectile;
    projectile.damage = damage;
    projectile.owner = owner;
    shot->AddComponent(projectile);
    return shot;
}

// Writes archetypes, each a name and its components' JSON, into the test's copy of the game
// folder and reloads every archetype, so the game can make them by name.
inline void LoadTestArchetypes(std::initializer_list<std::pair<std::string, std::string>> archetypes)
{
    std::filesystem::create_directories("Entities/Test");
    for (const auto& [name, components] : archetypes)
        std::ofstream("Entities/Test/" + name + ".json")
            << R"({"name": ")" << name << R"(", "components": )" << components << "}";
    EntityManager::Get().LoadArchetypes();
}

inline std::size_t TotalParticleCount()
{
    std::size_t count = 0;
    for (const auto& [z, bucket] : ParticleManager::Get().Buckets())
        count += bucket.ParticleCount();
    return count;
}
