// A ship firing into a target ship on the virtual display: the real start-up, real frames,
// the shipped turret and bullet.
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/GameFlow.h"
#include "game/economy/RunTotals.h"
#include "game/ships/EnemyShipController.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/ProjectileManager.h"
#include "game/ships/Ship.h"
#include "game/ships/TurretInstance.h"
#include "particles/ParticleManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using Tiles = std::initializer_list<std::pair<Vec2i, BuildingType>>;

Entity& AddShip(const char* name, Vec2f at, Tiles tiles, bool player)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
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

std::size_t ParticleCount()
{
    std::size_t count = 0;
    for (const auto& [z, bucket] : ParticleManager::Get().Buckets())
        count += bucket.ParticleCount();
    return count;
}

void KeepScreenshot(const GameHarness::Image& image, const char* name)
{
    if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
        image.WritePng(std::string(folder) + "/" + name);
}
}

TEST(ScriptedFight, AGunBreaksTheTargetsHullAndWhatHungOnItFallsAway)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    runDestroyPayout = 0.0f;
    runDestroyedEnemyTiles = 0;
    launched = true;

    // A gun on the player's nose, aimed straight up the screen at a raider lying across its
    // line of fire: the tile it hits, (1, 0), is all that holds (2, 0) and (3, 0) to the
    // control room.
    Entity& player = AddShip("PlayerShip", {0.0f, -60.0f},
                             {{{0, 0}, BuildingType::ControlRoom}, {{0, 1}, BuildingType::AttachmentPort}}, true);
    Ship& gunship = *player.GetComponent<Ship>();
    gunship.buildings.at({0, 1}).turret = std::make_unique<TurretInstance>();
    FindTurret(*gunship.buildings.at({0, 1}).turret, "Basic Turret");
    ASSERT_NE(gunship.buildings.at({0, 1}).turret->definition, nullptr);
    Entity& raider = AddShip("EnemyShip", {-40.0f, 110.0f},
                             {{{-1, 0}, BuildingType::CargoTile},
                              {{0, 0}, BuildingType::ControlRoom},
                              {{1, 0}, BuildingType::CargoTile},
                              {{2, 0}, BuildingType::CargoTile},
                              {{3, 0}, BuildingType::GeneratorTile}},
                             false);
    const Ship& target = *raider.GetComponent<Ship>();

    bool sawBulletInFlight = false;
    int frames = 0;
    for (; frames < 600 && target.buildings.contains({1, 0}); ++frames)
    {
        game.StepFrames(1);
        sawBulletInFlight = sawBulletInFlight || !ProjectileManager::Get().Projectiles().empty();
    }
    ASSERT_LT(frames, 600) << "the gun never broke the tile in its line of fire";
    EXPECT_TRUE(sawBulletInFlight);
    EXPECT_FALSE(target.buildings.contains({2, 0})) << "cut off from the control room, it broke away";
    EXPECT_FALSE(target.buildings.contains({3, 0}));
    EXPECT_EQ(target.buildings.size(), 2u);
    EXPECT_FALSE(target.destroyed);
    EXPECT_FLOAT_EQ(runDestroyPayout, 0.5f * (10.0f + 10.0f + 5.0f));
    EXPECT_EQ(runDestroyedEnemyTiles, 3);
    EXPECT_GT(ParticleCount(), 0u) << "the tiles burst into chunks";
    EXPECT_EQ(gunship.buildings.size(), 2u) << "its own shots never hurt the player";

    // The gun keeps firing through the gap it made.
    game.StepFrames(3);
    const GameHarness::Image image = game.CaptureFrame();
    KeepScreenshot(image, "scripted-fight.png");
    EXPECT_EQ(target.buildings.size(), 2u);
}
