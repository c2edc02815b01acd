/*
 * Checks what a ship derives from its tiles: edge tiles, mass and radius, damage frames,
 * connection to the control room, power and value, and the mapping between world points and grid
 * cells. No game is started; the tests build a Ship or a lone Entity by hand and call the
 * functions directly. Derived fields such as edgeTiles and totalWeight are refreshed by the
 * Recompute calls or by an entity update, so a test has to run one of these after placing tiles
 * and before reading them.
 */
#include "game/ships/Ship.h"

#include "ecs/Entity.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/ShipGrid.h"
#include "support/ShipOf.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
// Takes the ship by value and moves it in, so a caller can pass a temporary; the entity is owned
// by the test and belongs to no manager.
Entity EntityWith(Ship ship, Transform transform = {})
{
    Entity entity;
    entity.AddComponent(transform);
    entity.AddComponent(std::move(ship));
    entity.AddComponent(PhysicsAdvanced{});
    return entity;
}

// For results whose order is not under test. TileLess gives the order in which the expected lists
// are written.
std::vector<Vec2i> Sorted(std::vector<Vec2i> cells)
{
    std::sort(cells.begin(), cells.end(), TileLess{});
    return cells;
}
}

TEST(ShipTiles, AShipWithoutTilesIsDestroyedWithNeutralMass)
{
    Transform transform;
    transform.position = {30.0f, 20.0f};
    transform.size = {40.0f, 40.0f};
    Entity entity = EntityWith(Ship{}, transform);
    entity.Update(0.016f);
    const Ship& ship = *entity.GetComponent<Ship>();
    EXPECT_TRUE(ship.destroyed);
    // The radius is the distance to the farthest tile plus the square root of 2, times the tile
    // size. With no tiles the distance is 0, which leaves 1.414 * 40, about 56.6.
    EXPECT_FLOAT_EQ(ship.boundingRadius, 1.4142135f * 40.0f);
    // An empty hull weighs 1 rather than 0, and its centre of mass is the ship's own position.
    EXPECT_EQ(ship.totalWeight, 1.0f);
    EXPECT_EQ(ship.centerOfMass, Vec2f(30.0f, 20.0f));
}

TEST(ShipTiles, DerivedValuesFollowTheTiles)
{
    Ship ship = ShipOf({{{0, 0}, BuildingType::ControlRoom},
                        {{1, 0}, BuildingType::CargoTile},
                        {{2, 0}, BuildingType::CargoTile},
                        {{0, 1}, BuildingType::GeneratorTile},
                        {{1, 1}, BuildingType::ShieldingTile}});
    Transform transform;
    transform.position = {100.0f, 0.0f};
    transform.size = {10.0f, 10.0f};
    ship.RecomputeEdgeTiles();
    ship.RecomputeMass(transform);
    EXPECT_EQ(ship.edgeTiles.size(), 5u) << "no tile of this hull has all four sides covered";
    // The farthest tile is (2, 0), two tiles out: (2 + 1.414) * 10 is about 34.1.
    EXPECT_FLOAT_EQ(ship.boundingRadius, (2.0f + 1.4142135f) * 10.0f);
    // Each of the five tiles weighs 1. The mean x is (0 + 1 + 2 + 0 + 1) / 5 = 0.8 and the mean y
    // is 2 / 5 = 0.4, which at 10 units a tile puts the centre at (108, 4).
    EXPECT_EQ(ship.totalWeight, 5.0f);
    EXPECT_NEAR(ship.centerOfMass.x, 100.0f + 0.8f * 10.0f, 1e-4f);
    EXPECT_NEAR(ship.centerOfMass.y, 0.4f * 10.0f, 1e-4f);

    Ship block;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            block.buildings[{x, y}].type = BuildingType::ShieldingTile;
    // In a 3 by 3 block only the middle tile has a neighbour on all four sides, so the other 8 are
    // edges.
    block.RecomputeEdgeTiles();
    EXPECT_EQ(block.edgeTiles.size(), 8u);
    EXPECT_FALSE(block.edgeTiles.contains({0, 0}));
}

TEST(ShipTiles, DamageFramesFollowTheHealthLeft)
{
    struct Case
    {
        float share;
        std::int32_t frame;
    };
    // The share is of the shielding tile's full health of 35, so 0.5 means 17.5. Health above the
    // maximum still shows the full-health frame 51, and a quarter left looks the same as none
    // left.
    for (const Case& c : {Case{1.0f, 51}, Case{0.9f, 52}, Case{0.75f, 53}, Case{0.5f, 54}, Case{0.4f, 55},
                          Case{0.25f, 56}, Case{0.0f, 56}, Case{2.0f, 51}})
        EXPECT_EQ(DamageFrame(BuildingType::ShieldingTile, 35.0f * c.share), c.frame) << c.share;
}

TEST(ShipTiles, DiagonalContactConnectsAndTheControlRoomHoldsEverythingTogether)
{
    // (1, 1) touches the control room at a corner and (2, 2) hangs on (1, 1) the same way, so both
    // hold. (5, 5) and (6, 5) touch each other, but no chain of tiles leads from them to (0, 0).
    Ship ship = ShipOf({{{0, 0}, BuildingType::ControlRoom},
                        {{1, 1}, BuildingType::CargoTile},
                        {{2, 2}, BuildingType::CargoTile},
                        {{-1, 0}, BuildingType::CargoTile},
                        {{5, 5}, BuildingType::CargoTile},
                        {{6, 5}, BuildingType::CargoTile}});
    EXPECT_EQ(Sorted(ship.DisconnectedTiles()), (std::vector<Vec2i>{{5, 5}, {6, 5}}));

    // A tile thrown far away by a damaged file changes nothing but the way the flood runs.
    Ship strewn = ship;
    strewn.buildings[{1000000, -1000000}].type = BuildingType::CargoTile;
    strewn.buildings[{1000001, -1000000}].type = BuildingType::CargoTile;
    EXPECT_EQ(Sorted(strewn.DisconnectedTiles()),
              (std::vector<Vec2i>{{5, 5}, {6, 5}, {1000000, -1000000}, {1000001, -1000000}}));

    std::vector<Vec2i> inMapOrder;
    // The result is compared unsorted from here on, as its order is part of what is checked.
    ship.buildings.erase({0, 0});
    for (const auto& [cell, tile] : ship.buildings)
        inMapOrder.push_back(cell);
    EXPECT_EQ(ship.DisconnectedTiles(), inMapOrder) << "without the control room every tile goes, in map order";
}

TEST(ShipTiles, PowerBoostAndValue)
{
    Ship ship = ShipOf({{{0, 0}, BuildingType::ControlRoom},
                        {{1, 0}, BuildingType::GeneratorTile},
                        {{2, 0}, BuildingType::GeneratorTile},
                        {{3, 0}, BuildingType::GeneratorTile},
                        {{0, -1}, BuildingType::BoostTile},
                        {{1, -1}, BuildingType::CargoTile}});
    EXPECT_EQ(ship.PowerOutput(), 3);
    EXPECT_EQ(ship.FreeEnergy(), 3 - boostEnergyCost);
    EXPECT_FLOAT_EQ(ship.MaxBoostTime(), 2.0f) << "one booster at the starting duration factor";
    // The 7 passed in is added to the tile prices: 100 for the control room, 5 for each of three
    // generators, 5 for the booster and 10 for the cargo, 137 in total.
    EXPECT_FLOAT_EQ(ship.ShipValue(7.0f), 7.0f + 100.0f + 3 * 5.0f + 5.0f + 10.0f);

    for (auto& [cell, tile] : ship.buildings)
        tile.health = 1.0f;
    ship.ResetHealth();
    EXPECT_EQ(ship.buildings.at({0, 0}).health, 100.0f);
    // Full health is not the price: a cargo tile costs 10 but has 5 health.
    EXPECT_EQ(ship.buildings.at({1, -1}).health, 5.0f);
}

TEST(ShipGrid, WorldPointsFallInTheNearestCell)
{
    Transform transform;
    transform.position = {100.0f, 50.0f};
    transform.size = {40.0f, 40.0f};
    Entity entity = EntityWith(Ship{}, transform);
    struct Case
    {
        // Offset from the ship's centre in tiles, multiplied by the tile size of 40 below. A cell
        // reaches half a tile to each side of its centre, so (2.3, -1.6) falls in (2, -2).
        Vec2f local;
        Vec2i cell;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {0, 0}},   {{0.4f, -0.4f}, {0, 0}},  {{0.5f, 0.0f}, {1, 0}}, // halves go up
        {{-0.8f, 0.0f}, {-1, 0}}, {{2.3f, -1.6f}, {2, -2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldToTile(entity, transform.position + c.local * 40.0f), c.cell) << c.local.x << "," << c.local.y;

    // Turned a quarter clockwise, the ship's +y (forward) points along world +x.
    entity.GetComponent<Transform>()->rotation = 1.5707964f;
    // The point lies 80 units along world +x, two tiles ahead of the turned ship. TileToWorld then
    // has to lead from that cell back to the same point.
    EXPECT_EQ(WorldToTile(entity, {100.0f + 80.0f, 50.0f}), Vec2i(0, 2));
    const Vec2f back = TileToWorld(entity, {0, 2});
    EXPECT_NEAR(back.x, 180.0f, 1e-3f);
    EXPECT_NEAR(back.y, 50.0f, 1e-3f);
}
