// A ship firing into a target ship on the virtual display: the real start-up, real frames,
// the shipped turret and bullet.
#include "engine/GameFlow.h"
#include "game/economy/GeneralBalancing.h"
#include "game/RunState.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretInstance.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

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
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}, {{0, 1}, BuildingType::AttachmentPort}}, true,
                                 {0.0f, -60.0f});
    Ship& gunship = *player.GetComponent<Ship>();
    gunship.buildings.at({0, 1}).turret = std::make_unique<TurretInstance>();
    FindTurret(*gunship.buildings.at({0, 1}).turret, "Basic Turret");
    ASSERT_NE(gunship.buildings.at({0, 1}).turret->definition, nullptr);
    Entity& raider = AddTestShip({{{-1, 0}, BuildingType::CargoTile},
                                  {{0, 0}, BuildingType::ControlRoom},
                                  {{1, 0}, BuildingType::CargoTile},
                                  {{2, 0}, BuildingType::CargoTile},
                                  {{3, 0}, BuildingType::GeneratorTile}},
                                 false, {-40.0f, 110.0f});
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
    EXPECT_FLOAT_EQ(runDestroyPayout, destroyPayoutFactor * (10.0f + 10.0f + 5.0f));
    EXPECT_EQ(runDestroyedEnemyTiles, 3);
    EXPECT_GT(TotalParticleCount(), 0u) << "the tiles burst into chunks";
    EXPECT_EQ(gunship.buildings.size(), 2u) << "its own shots never hurt the player";

    // The gun keeps firing through the gap it made.
    game.StepFrames(3);
    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("scripted-fight.png");
    EXPECT_EQ(target.buildings.size(), 2u);
}
