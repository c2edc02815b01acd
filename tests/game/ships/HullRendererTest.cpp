#include "game/ships/HullRenderer.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "game/ships/OutlineFrameTable.h"
#include "game/ships/Ship.h"
#include "game/ships/ShowColliders.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Builds a ship from bare cells, with the control room at the origin. The edge tiles are computed
// last, because they depend on the finished set of buildings and the outline is built from them.
Ship Hull(std::initializer_list<Vec2i> cells)
{
    Ship ship;
    for (Vec2i cell : cells)
        ship.buildings[cell].type = cell == Vec2i{0, 0} ? BuildingType::ControlRoom : BuildingType::ShieldingTile;
    ship.RecomputeEdgeTiles();
    return ship;
}
}

TEST(HullOutline, ASingleTileGetsEightPiecesAroundIt)
{
    OutlineMap outline;
    ComputeOutline(Hull({{0, 0}}), outline);
    const OutlineMap expected = {{{-1, -1}, 0}, {{0, -1}, 8}, {{1, -1}, 3}, {{1, 0}, 11},
                                 {{1, 1}, 2},   {{0, 1}, 10}, {{-1, 1}, 1}, {{-1, 0}, 9}};
    EXPECT_EQ(outline, expected);
    // The mask records on which sides of an empty cell the hull lies. Here the tile is diagonally
    // up and right, which sets 16; seen from (-1, 0) it is directly to the right, which sets 8.
    EXPECT_EQ(OutlineMask({-1, -1}, {{0, 0}}), 16);
    EXPECT_EQ(OutlineMask({-1, 0}, {{0, 0}}), 8);
}

// A tile one cell away from the control room is cut off: each gets its own ring, and the
// cells of the gap hold a piece of both rings instead of one piece joining them.
TEST(HullOutline, ACutOffTileIsOutlinedApartFromTheHull)
{
    OutlineMap outline;
    ComputeOutline(Hull({{0, 0}, {2, 0}}), outline);
    const OutlineMap expected = {
        {{-1, -1}, 0}, {{0, -1}, 8}, {{1, -1}, 3}, {{1, 0}, 11}, {{1, 1}, 2}, {{0, 1}, 10}, {{-1, 1}, 1}, {{-1, 0}, 9},
        {{1, -1}, 0},  {{2, -1}, 8}, {{3, -1}, 3}, {{3, 0}, 11}, {{3, 1}, 2}, {{2, 1}, 10}, {{1, 1}, 1},  {{1, 0}, 9}};
    EXPECT_EQ(outline, expected);
}

TEST(HullOutline, ABlockIsRingedByItsSixteenNeighbourCells)
{
    Ship block;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            block.buildings[{x, y}].type = BuildingType::ShieldingTile;
    block.RecomputeEdgeTiles();
    OutlineMap outline;
    ComputeOutline(block, outline);
    // The 5 x 5 square around the block less its own 3 x 3 cells: 25 - 9 = 16.
    EXPECT_EQ(outline.size(), 16u);
    for (const auto& [cell, frame] : outline)
    {
        // A larger coordinate of exactly 2 places the cell on the ring, neither inside the block
        // nor further out.
        EXPECT_EQ(std::max(std::abs(cell.x), std::abs(cell.y)), 2) << cell.x << "," << cell.y;
        EXPECT_NE(frame, NoOutline);
    }
}

TEST(HullOutline, AnLShapeLeavesNoGapInItsInnerCorner)
{
    const Ship ship = Hull({{0, 0}, {1, 0}, {0, 1}});
    OutlineMap outline;
    ComputeOutline(ship, outline);
    // The notch at (1, 1) touches the hull on two sides: an inner corner piece.
    ASSERT_TRUE(outline.contains({1, 1}));
    // The first check ties the piece to the table through the mask, the second pins the frame
    // number, so a change to the table shows up as well.
    EXPECT_EQ(outline.at({1, 1}), OutlineFrameTable[static_cast<std::size_t>(OutlineMask({1, 1}, ship.edgeTiles))]);
    EXPECT_EQ(outline.at({1, 1}), 15);
}

TEST(HullRendering, ABuiltShipShowsItsTilesOutlineAndGlows)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2); // full screen 1920 x 1080, window scale 2
    GameHarness::ViewAtUnitZoom();

    auto entity = std::make_unique<Entity>();
    entity->name = "Showcase";
    Transform transform;
    transform.size = {40.0f, 40.0f};
    entity->AddComponent(transform);
    Ship ship;
    const std::pair<Vec2i, BuildingType> tiles[] = {
        {{0, 0}, BuildingType::ControlRoom},    {{1, 0}, BuildingType::CargoTile},
        {{-1, 0}, BuildingType::CargoTile},     {{0, 1}, BuildingType::ShieldingTile},
        {{0, -1}, BuildingType::GeneratorTile}, {{0, -2}, BuildingType::BoostTile},
        {{2, 0}, BuildingType::AttachmentPort}, {{-2, 0}, BuildingType::AttachmentPort},
    };
    for (const auto& [cell, type] : tiles)
        ship.buildings[cell].type = type;
    entity->AddComponent(ship);
    entity->AddComponent(PhysicsAdvanced{});
    entity->Load();
    entity->Init();
    Entity* shown = EntityManager::Get().AddEntity(std::move(entity));
    // Half the cargo tile's health: a crack.
    shown->GetComponent<Ship>()->buildings.at({1, 0}).health = 2.5f;

    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("hull-showcase.png");
    // Window pixel of a world point: (960 + 2x, 540 - 2y); a tile spans 80 pixels.
    const auto pixel = [&](float x, float y)
    { return image.Pixel(960 + static_cast<int>(2 * x), 540 - static_cast<int>(2 * y)); };
    const auto lit = [](std::uint32_t rgba)
    { return ((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF) > 60; };
    for (const auto& [cell, type] : tiles)
        EXPECT_TRUE(lit(pixel(cell.x * 40.0f + 10.0f, cell.y * 40.0f + 10.0f))) << "tile " << cell.x << "," << cell.y;
    // The outline's band runs from the tile's edge (y 60) about 6 units up; its middle, so a world
    // drawn at half size and stretched still shows it there.
    EXPECT_TRUE(lit(pixel(0.0f, 40.0f * 2 - 16.0f))) << "the outline above the shielding tile";
    EXPECT_FALSE(lit(pixel(0.0f, 40.0f * 4))) << "empty space beyond the outline";

    showColliders = true;
    const GameHarness::Image debug = game.CaptureFrame();
    showColliders = false;
    EXPECT_TRUE(shown->GetComponent<Ship>()->outlineTiles.empty()) << "the debug view replaces the outline";
    EXPECT_NE(debug.rgba, image.rgba);
}
