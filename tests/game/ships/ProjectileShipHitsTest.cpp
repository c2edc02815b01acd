/*
 * Flies shots into ships built from tile lists and checks the damage left on the shots, the health
 * of the tiles, and the payouts and refunds. MakeShot adds a shot and its collider record, and
 * Collide brings the records and keys up to date before resolving the hits, so a shot that has
 * been moved counts only at the next Collide. The fixture owns the shots, while ships are removed
 * through the EntityManager, so tests that stage several fights clear both in between. Payout,
 * tile count, tile health and cell size are globals, which the tests reset or restore.
 */
#include "game/ships/ProjectileShipHits.h"

#include "game/RunState.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/turrets/ProjectileColliders.h"
#include "physics/CollisionCellSize.h"
#include "physics/ProjectileContacts.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr float Tile = 40.0f;
// Stands for a tile that must be missing from the ship, in tables that otherwise list the health
// left.
constexpr float Gone = -1.0f;

// Chooses the owner pointer a shot carries: a live ship for Player and Target, null for Ownerless,
// and the address of a deleted entity for Vanished.
enum class Shooter
{
    Player,    // the player's ship fired it
    Target,    // the ship it flies into fired it
    Ownerless, // an enemy shot, asteroid or mine
    Vanished,  // a spawner that has been deleted since it fired
};

// A 3 × 3 block of tiles around a control room that no shot can reach: cargo all round,
// but shielding at (1, 1).
TileList Block()
{
    TileList tiles;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            tiles.emplace_back(Vec2i{x, y}, BuildingType::CargoTile);
    // x is the outer loop, so a cell's index is (x + 1) * 3 + (y + 1): 4 for the centre and 8 for
    // (1, 1).
    tiles[4].second = BuildingType::ControlRoom;   // (0, 0)
    tiles[8].second = BuildingType::ShieldingTile; // (1, 1)
    return tiles;
}

class ProjectileShipHits : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        // These run totals are globals, so they start from zero here for the sums the tests check
        // at their end.
        runDestroyPayout = 0.0f;
        runDestroyedEnemyTiles = 0;
        // The cases are worked out on the rules' own control room of 100; the shipped
        // balancing makes it weaker.
        shippedControlRoomHealth = buildingHealth.at(BuildingType::ControlRoom);
        buildingHealth[BuildingType::ControlRoom] = 100.0f;
    }

    // The health table outlives the fixture. gtest runs TearDown even when an assertion ended the
    // test early, so later tests get the shipped value back.
    void TearDown() override { buildingHealth[BuildingType::ControlRoom] = shippedControlRoomHealth; }

    // A shot at a point given in tiles of a ship at the origin, radius in tiles.
    Entity& MakeShot(Vec2f atTiles, float radiusTiles, float damage, Entity* owner, const std::string& name = "Bullet")
    {
        // Tiles become world units here: (-0.5, 1) with radius 0.3 is a shot at (-20, 40) with
        // radius 12. The entity sits behind a unique_ptr, so the returned reference stays good
        // while the vector grows, until shots is cleared.
        shots.push_back(MakeTestShot(atTiles * Tile, radiusTiles * Tile, damage, owner, name));
        AddColliderInfos(*shots.back(), records);
        return *shots.back();
    }

    void Collide()
    {
        // Refreshing comes first, because the collision works from the records and keys and not
        // from where the caller last put the shots.
        RefreshColliderInfos(records, keys);
        DoShipCollision(records, keys, ships);
    }

    GameHarness game;
    float shippedControlRoomHealth = 0.0f;
    std::vector<std::unique_ptr<Entity>> shots;
    std::vector<ProjectileColliderInfo> records;
    std::vector<std::uint64_t> keys;
    std::vector<Entity*> ships;
};
}

TEST_F(ProjectileShipHits, HitsFollowDamageMultiplierAndOwnership)
{
    // A shot loses the full health of each tile it hits and is spent at zero or below. With 12
    // damage, two cargo tiles of 5 leave 2 and it flies on; with 3, one tile leaves -2 and keeps 5
    // - 3 = 2 health. At tile health level 1 the shielding's 35 counts as 70: 3 - 70 = -67, and
    // the tile loses only 1.5, down to 33.5. Cells not listed in healthAfter are not checked.
    struct Case
    {
        const char* what;
        Shooter shooter;
        bool targetIsPlayer;
        const char* name;
        Vec2f at; // tiles
        float radius;
        float damage;
        int tileHealthLevel;
        float damageAfter;
        bool spent;
        std::vector<std::pair<Vec2i, float>> healthAfter;
    };
    // clang-format off
    const Case cases[] = {
        // what, shooter, into the player, name, at, radius, damage, tile health level,
        // damage after, spent, tiles after
        {"a player bullet breaks two cargo tiles and flies on", Shooter::Player, false, "Bullet",
         {-0.5f, 1.0f}, 0.3f, 12.0f, 0, 2.0f, false, {{{-1, 1}, Gone}, {{0, 1}, Gone}, {{-1, 0}, 5.0f}}},
        {"an enemy shot dents the player's cargo", Shooter::Ownerless, true, "Bullet",
         {-1.0f, 1.0f}, 0.2f, 3.0f, 0, -2.0f, true, {{{-1, 1}, 2.0f}}},
        {"doubled tile health loses half the damage", Shooter::Player, false, "Bullet",
         {1.0f, 1.0f}, 0.2f, 3.0f, 1, -67.0f, true, {{{1, 1}, 33.5f}}},
        {"the player's shots pass the player's ship", Shooter::Target, true, "Bullet",
         {-1.0f, 1.0f}, 0.2f, 3.0f, 0, 3.0f, false, {{{-1, 1}, 5.0f}}},
        {"enemy shots pass enemy ships", Shooter::Ownerless, false, "Bullet",
         {-1.0f, 1.0f}, 0.2f, 3.0f, 0, 3.0f, false, {{{-1, 1}, 5.0f}}},
        {"an asteroid breaks into the player's hull", Shooter::Ownerless, true, "Asteroid",
         {-1.0f, 1.0f}, 0.2f, 8.0f, 0, 3.0f, false, {{{-1, 1}, Gone}}},
        {"a mine never hurts an enemy", Shooter::Ownerless, false, "Mine",
         {-1.0f, 1.0f}, 0.2f, 8.0f, 0, 8.0f, false, {{{-1, 1}, 5.0f}}},
        {"a shot outliving its spawner hurts enemies but pays nothing", Shooter::Vanished, false, "Bullet",
         {-0.5f, 1.0f}, 0.3f, 12.0f, 0, 2.0f, false, {{{-1, 1}, Gone}, {{0, 1}, Gone}}},
        {"interior tiles are shielded by their neighbours", Shooter::Player, false, "Bullet",
         {0.0f, 0.0f}, 0.3f, 500.0f, 0, 500.0f, false, {{{0, 0}, 100.0f}}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The player's own ship waits 5000 units below, out of reach, and serves as owner for the
        // player's shots.
        Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true, {0.0f, -5000.0f});
        Entity& target = AddTestShip(Block(), c.targetIsPlayer);
        Ship& hull = *target.GetComponent<Ship>();
        if (c.tileHealthLevel > 0)
            hull.augments.levels[AugmentType::TileHealthMultiplier] = c.tileHealthLevel;
        Entity* owner = c.shooter == Shooter::Player ? &player : c.shooter == Shooter::Target ? &target : nullptr;
        if (c.shooter == Shooter::Vanished)
        {
            // The spawner dies at the end of this block while owner keeps its address, as when a
            // ship is deleted with its shot still in flight.
            auto spawner = std::make_unique<Entity>();
            owner = spawner.get();
        }
        Entity& shot = MakeShot(c.at, c.radius, c.damage, owner, c.name);
        Collide();

        EXPECT_FLOAT_EQ(shot.GetComponent<Projectile>()->damage, c.damageAfter);
        EXPECT_EQ(shot.isDestroyed, c.spent);
        for (const auto& [cell, health] : c.healthAfter)
        {
            // find, not operator[], which would add the missing tile and hide its loss.
            const auto tile = hull.buildings.find(cell);
            if (health == Gone)
                EXPECT_EQ(tile, hull.buildings.end()) << cell.x << "," << cell.y;
            else
            {
                ASSERT_NE(tile, hull.buildings.end()) << cell.x << "," << cell.y;
                EXPECT_FLOAT_EQ(tile->second.health, health) << cell.x << "," << cell.y;
            }
        }
        // Both ships must be gone before the next case, which places its target at the same spot.
        // The records describe the shots, so the two lists are cleared together.
        player.isDestroyed = target.isDestroyed = true;
        EntityManager::Get().Update(0.0f);
        shots.clear();
        records.clear();
    }
    // Two cargo tiles at 10 each, from the first case. The vanished spawner's shot broke two as
    // well, but they add neither money nor count.
    EXPECT_FLOAT_EQ(runDestroyPayout, destroyPayoutFactor * (10.0f + 10.0f))
        << "only the player's bullet earned a payout";
    EXPECT_EQ(runDestroyedEnemyTiles, 2);
}

TEST_F(ProjectileShipHits, BulletsThrowScorchSparksButAsteroidsAndMinesDoNot)
{
    Entity& target = AddTestShip(Block(), true);
    Entity& asteroid = MakeShot({1.0f, 1.0f}, 0.2f, 3.0f, nullptr, "Asteroid");
    // Counted after the ship and the asteroid exist, so only particles from the hits can change
    // the total.
    const std::size_t before = TotalParticleCount();
    Collide();
    ASSERT_TRUE(asteroid.isDestroyed);
    EXPECT_EQ(TotalParticleCount(), before);

    // Cleared so that the asteroid's hit a moment ago cannot hold back the bullet's sparks. The
    // spent asteroid is still in the records, and the exact count of 25 shows that it adds none.
    target.GetComponent<Ship>()->tileHitCooldown = 0.0f;
    Entity& bullet = MakeShot({1.0f, 1.0f}, 0.2f, 3.0f, nullptr, "EnemyBullet");
    Collide();
    ASSERT_TRUE(bullet.isDestroyed);
    EXPECT_EQ(TotalParticleCount(), before + 25);
}

TEST_F(ProjectileShipHits, LosingTheControlRoomPaysForTheWholeEnemy)
{
    // A row: booster, control room, two cargo tiles and a generator hanging below.
    const TileList row{{{-1, 0}, BuildingType::BoostTile},
                       {{0, 0}, BuildingType::ControlRoom},
                       {{1, 0}, BuildingType::CargoTile},
                       {{2, 0}, BuildingType::CargoTile},
                       {{2, -1}, BuildingType::GeneratorTile}};
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true, {0.0f, -5000.0f});
    Entity& enemy = AddTestShip(row, false);
    // The shot touches the top edge of the control room and no other tile, so the remaining four
    // are lost only by being cut off.
    Entity& shot = MakeShot({0.0f, 0.5f}, 0.2f, 100.0f, &player);
    Collide();

    const Ship& hull = *enemy.GetComponent<Ship>();
    EXPECT_TRUE(hull.destroyed);
    EXPECT_TRUE(hull.buildings.empty()) << "every tile was cut off and removed";
    // Booster 5, control room 100, two cargo tiles at 10 and generator 5: 130 in all, though the
    // shot itself broke one tile.
    EXPECT_FLOAT_EQ(runDestroyPayout, destroyPayoutFactor * (5.0f + 100.0f + 10.0f + 10.0f + 5.0f));
    EXPECT_EQ(runDestroyedEnemyTiles, 5);
    EXPECT_TRUE(shot.isDestroyed) << "100 damage spent on a control room of 100";
}

TEST_F(ProjectileShipHits, ACutOffPartFallsAwayButThePlayerKeepsAWreck)
{
    // Control room, a bridge, and two cargo tiles beyond it.
    const TileList line{{{0, 0}, BuildingType::ControlRoom},
                        {{1, 0}, BuildingType::CargoTile},
                        {{2, 0}, BuildingType::CargoTile},
                        {{3, 0}, BuildingType::CargoTile}};
    Entity& player = AddTestShip(line, true);
    PlayerShipController& purse = *player.GetComponent<PlayerShipController>();
    // Emptied first, so the purse holds nothing but the refund when it is checked.
    purse.money = 0.0f;
    // 6 damage against the bridge's 5 health breaks it with 1 to spare. The two tiles beyond are
    // never touched.
    MakeShot({1.0f, 0.5f}, 0.1f, 6.0f, nullptr);
    Collide();
    const Ship& hull = *player.GetComponent<Ship>();
    EXPECT_EQ(hull.buildings.size(), 1u) << "the bridge broke and what hung on it went with it";
    // Three cargo tiles at a cost of 10 make 30, of which the player gets 15.
    EXPECT_FLOAT_EQ(purse.money, 0.5f * 30.0f) << "each lost tile refunds half its cost";

    // The first bullet is still in the records with 1 damage left, but at (1, 0.5) there is no
    // tile for it to touch any more. This one brings 150 against the control room's 100.
    MakeShot({0.0f, 0.5f}, 0.1f, 150.0f, nullptr);
    Collide();
    EXPECT_TRUE(hull.destroyed);
    EXPECT_TRUE(hull.buildings.empty()) << "the control room was its last tile";
}

TEST_F(ProjectileShipHits, AShotThatCrossesAShipInOneFrameHitsTheFirstTileInItsWay)
{
    // At 10 frames a second a bullet travels several tiles per frame: it must not pass
    // through a hull it jumped over.
    Entity& target = AddTestShip(Block(), true);
    const Ship& hull = *target.GetComponent<Ship>();
    const float shieldingHealth = hull.buildings.at({1, 1}).health;
    // The first Collide gives the shot a starting point; each later one covers the path from the
    // position before. The hull's near edge is at x = -1.5, so the move from -5 to -3 ends short
    // of it.
    Entity& shot = MakeShot({-5.0f, 1.0f}, 0.1f, 3.0f, nullptr);
    Collide();
    shot.GetComponent<Transform>()->position = Vec2f{-3.0f, 1.0f} * Tile;
    Collide();
    ASSERT_FALSE(shot.isDestroyed) << "the path so far stops short of the hull";

    // This path runs from -3 to 5 through the whole top row and ends well past the far edge at
    // 1.5, so a test of the end point alone would miss the hull. The first tile takes all 3
    // damage: 5 - 3 = 2.
    shot.GetComponent<Transform>()->position = Vec2f{5.0f, 1.0f} * Tile;
    Collide();
    EXPECT_TRUE(shot.isDestroyed);
    EXPECT_FLOAT_EQ(hull.buildings.at({-1, 1}).health, 2.0f) << "the near tile took the shot";
    EXPECT_FLOAT_EQ(hull.buildings.at({1, 1}).health, shieldingHealth) << "the far shielding is untouched";
}

TEST_F(ProjectileShipHits, EachShipLooksOnlyAtItsCellsAndFindsWhatAScanOfEveryShotFinds)
{
    // A crowded fight, twice from the same start: once through the cells the ships can reach
    // (the sorted cell keys), once with every record scanned for every ship (no keys). The
    // hits, and so every tile and every shot afterwards, must be the same. The shots are fast,
    // so some end a frame well outside a ship whose tiles they crossed on the way.
    struct Outcome
    {
        std::vector<float> damage;
        std::vector<bool> spent;
        std::vector<std::vector<std::pair<Vec2i, float>>> hulls;
    };
    // Plays the whole fight from scratch and cleans up after itself, so that the second run starts
    // where the first did.
    const auto fight = [&](bool byCells)
    {
        // The generator is local and has a fixed seed, so both runs place their shots at the same
        // points.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-600.0f, 600.0f);
        std::vector<Entity*> hulls;
        for (int k = 0; k < 4; ++k)
        {
            TileList tiles;
            for (int x = -2; x <= 2; ++x)
                for (int y = -2; y <= 2; ++y)
                    tiles.emplace_back(Vec2i{x, y},
                                       x == 0 && y == 0 ? BuildingType::ControlRoom : BuildingType::CargoTile);
            // Hulls 200 units wide stand 300 apart, each 100 higher than the last. Only the first
            // is the player's.
            hulls.push_back(&AddTestShip(tiles, k == 0, {-450.0f + 300.0f * static_cast<float>(k), 100.0f * k}));
        }
        // Every other shot belongs to the player's ship and can hurt the three enemies; the rest
        // have no owner and can hurt the player. Dividing by Tile cancels the scaling in MakeShot.
        for (int i = 0; i < 1500; ++i)
            MakeShot(Vec2f{across(random), across(random)} / Tile, 0.2f + 0.1f * static_cast<float>(i % 4), 2.0f,
                     i % 2 == 0 ? hulls[0] : nullptr);
        // Records the starting positions, so the first frame's move already has a path to test.
        RefreshColliderInfos(records, keys);
        const std::vector<std::uint64_t> none;
        for (int frame = 0; frame < 8; ++frame)
        {
            // Each step is about 143 units, more than three and a half tiles, and every third shot
            // flies left instead of right.
            for (std::size_t i = 0; i < shots.size(); ++i)
                shots[i]->GetComponent<Transform>()->position += Vec2f{(i % 3 == 0 ? -1.0f : 1.0f) * 130.0f, 60.0f};
            RefreshColliderInfos(records, keys);
            // With no keys there are no cells to look up, so each ship goes through all the
            // records.
            DoShipCollision(records, byCells ? keys : none, ships);
        }
        // Read out before the cleanup below, which deletes the shots and ships it is taken from.
        Outcome outcome;
        for (const auto& shot : shots)
        {
            outcome.damage.push_back(shot->GetComponent<Projectile>()->damage);
            outcome.spent.push_back(shot->isDestroyed);
        }
        for (Entity* hull : hulls)
        {
            outcome.hulls.emplace_back();
            for (const auto& [cell, tile] : hull->GetComponent<Ship>()->buildings)
                outcome.hulls.back().emplace_back(cell, tile.health);
            hull->isDestroyed = true;
        }
        EntityManager::Get().Update(0.0f);
        shots.clear();
        records.clear();
        return outcome;
    };
    // Small cells, so that a ship's reach spans many of them and a cell range one short shows.
    const float shippedCellSize = collisionCellSize;
    // At 8 units a cell, a hull 200 units wide spans 25 cells along each axis. The setting is
    // global, so it is put back once both fights are over.
    collisionCellSize = 8.0f;
    const Outcome cells = fight(true);
    const Outcome scan = fight(false);
    collisionCellSize = shippedCellSize;
    EXPECT_EQ(cells.damage, scan.damage);
    EXPECT_EQ(cells.spent, scan.spent);
    EXPECT_EQ(cells.hulls, scan.hulls);
    // Each shot starts with exactly 2 damage and a hit takes off the tile's health, so any other
    // value marks a shot that hit something.
    const auto hit = std::count_if(scan.damage.begin(), scan.damage.end(), [](float d) { return d != 2.0f; });
    // Two fights without hits would agree trivially, and with hits everywhere the cells would have
    // nothing to leave out. The bounds keep the comparison between the two.
    EXPECT_GT(hit, 100) << "the fight is meant to hold many hits";
    EXPECT_LT(hit, 1400) << "and many misses";
}
