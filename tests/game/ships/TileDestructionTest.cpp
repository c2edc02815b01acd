/*
 * Breaks tiles off ships in a started game and checks what follows: refunds, the run's payout, the
 * boost timer and the bursts of particles. The last argument of DestroyTile says whether the
 * player shot the tile, which decides if an enemy tile pays. The payout totals are process-wide,
 * so the fixture zeroes them once the game has started. The particle tests clear the particles
 * just before the break, so that what they count comes from the break alone.
 */
#include "game/ships/TileDestruction.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/economy/GeneralBalancing.h"
#include "game/RunState.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/TileBreakEffects.h"
#include "game/ships/ai/EnemyShipController.h"
#include "particles/ParticleManager.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

namespace
{
class TileDestruction : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a game that did not start.
        ASSERT_EQ(game.Start(), 0);
        runDestroyPayout = 0.0f;
        runDestroyedEnemyTiles = 0;
    }

    // A live ship entity: control room, two cargo tiles, a generator, three boosters.
    static Entity& MakeShip(bool player)
    {
        return AddTestShip({{{0, 0}, BuildingType::ControlRoom},
                            {{1, 0}, BuildingType::CargoTile},
                            {{2, 0}, BuildingType::CargoTile},
                            {{0, 1}, BuildingType::GeneratorTile},
                            {{-1, 0}, BuildingType::BoostTile},
                            {{-2, 0}, BuildingType::BoostTile},
                            {{-3, 0}, BuildingType::BoostTile}},
                           player);
    }

    GameHarness game;
};
}

TEST_F(TileDestruction, ThePlayerIsRefundedHalfOfWhatATileCost)
{
    Entity& ship = MakeShip(true);
    PlayerShipController& purse = *ship.GetComponent<PlayerShipController>();
    purse.money = 100.0f;
    DestroyTile(ship, {1, 0}, false);
    DestroyTile(ship, {0, 1}, false);
    // Cargo costs 10 and a generator 5, so the purse ends at 100 + 5 + 2.5 = 107.5.
    EXPECT_FLOAT_EQ(purse.money, 100.0f + 0.5f * 10.0f + 0.5f * 5.0f);
    EXPECT_FALSE(ship.GetComponent<Ship>()->buildings.contains({1, 0}));
    EXPECT_EQ(runDestroyPayout, 0.0f) << "the player's own losses pay nothing into the run";
}

TEST_F(TileDestruction, EnemyTilesPayOnlyWhenThePlayerShotThem)
{
    Entity& enemy = MakeShip(false);
    DestroyTile(enemy, {1, 0}, false);
    EXPECT_EQ(runDestroyPayout, 0.0f);
    DestroyTile(enemy, {2, 0}, true);
    EXPECT_FLOAT_EQ(runDestroyPayout, destroyPayoutFactor * 10.0f);
    EXPECT_EQ(runDestroyedEnemyTiles, 1);

    Entity& treasure = MakeShip(false);
    // The behaviour has a type but no object behind it. That is enough here because nothing in
    // this test steps the controller.
    treasure.GetComponent<EnemyShipController>()->behaviours.emplace_back(ShipAIType::Treasure, nullptr);
    DestroyTile(treasure, {1, 0}, true);
    // The total runs on from the first enemy: its 10 is still in the sum.
    EXPECT_FLOAT_EQ(runDestroyPayout, destroyPayoutFactor * (10.0f + 1000.0f)) << "a treasure ship's cargo is worth 1000";
}

TEST_F(TileDestruction, LosingABoosterShrinksTheRunningBoost)
{
    Entity& ship = MakeShip(true);
    Ship& hull = *ship.GetComponent<Ship>();
    hull.boostTimer = 9.0f;
    DestroyTile(ship, {-3, 0}, false);
    EXPECT_FLOAT_EQ(hull.boostTimer, 6.0f) << "two of three boosters left: two thirds of 9 s";
    // A negative timer is a cooldown. Scaling it for the drop from two boosters to one would give
    // -0.5.
    hull.boostTimer = -1.0f;
    DestroyTile(ship, {-2, 0}, false);
    EXPECT_EQ(hull.boostTimer, -1.0f) << "a cooldown is not touched";
}

TEST_F(TileDestruction, ATileBurstsIntoChunksOfEveryLayer)
{
    Entity& ship = MakeShip(true);
    ClearParticles();
    DestroyTile(ship, {1, 0}, false); // cargo: no other effect on the player's ship
    std::size_t chunks = 0;
    for (const auto& [z, bucket] : ParticleManager::Get().Buckets())
        chunks += bucket.ParticleCount();
    // 8 by 8 chunks for each of three layers, 192 in all.
    EXPECT_EQ(chunks, 8u * 8u * 3u);
}

TEST_F(TileDestruction, TwoBreaksInOneFrameBurstEachOutlinePieceOnce)
{
    // A long bar, drawn once so that its outline is on record; breaks at both ends touch
    // outline pieces far apart.
    TileList bar;
    for (int x = -6; x <= 6; ++x)
        bar.push_back({{x, 0}, x == 0 ? BuildingType::ControlRoom : BuildingType::ShieldingTile});
    // Each call builds its own bar and breaks all the given cells within one frame, with no step
    // between them. Tiles are erased directly instead of through DestroyTile, so only
    // RefreshOutline adds particles.
    const auto outlineChunksAfterBreaking = [&](std::initializer_list<Vec2i> cells)
    {
        Entity& ship = AddTestShip(bar, false);
        game.StepFrames(1);
        ClearParticles();
        Ship& hull = *ship.GetComponent<Ship>();
        for (Vec2i cell : cells)
        {
            hull.buildings.erase(cell);
            RefreshOutline(ship, hull);
        }
        const auto& buckets = ParticleManager::Get().Buckets();
        // Buckets are keyed by depth, and outline pieces burst one level above the ship. No bucket
        // there means that nothing burst.
        const auto outlineLevel = buckets.find(ship.zLevel + 1.0f);
        const std::size_t count = outlineLevel == buckets.end() ? 0 : outlineLevel->second.ParticleCount();
        // The bar is removed before the next call, so that bars do not pile up in the same place.
        ship.isDestroyed = true;
        game.StepFrames(1);
        return count;
    };
    const std::size_t left = outlineChunksAfterBreaking({{-6, 0}});
    const std::size_t right = outlineChunksAfterBreaking({{6, 0}});
    ASSERT_GT(left, 0u);
    // If the second refresh burst the first end's pieces again, the count would exceed the sum of
    // the two separate breaks.
    EXPECT_EQ(outlineChunksAfterBreaking({{-6, 0}, {6, 0}}), left + right);
}
