/*
 * Draws known pictures through the running game and checks the captured frame's pixels: tiles at
 * known world positions, then the cursor. Frames are stepped before each capture so that the
 * window has its full size, which the pixel positions in the first test depend on.
 */
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "graphics/TextureCache.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The flat colour at the centre of each cell of the demo tile sheet, frames 0-7.
constexpr std::uint32_t CellCentreColours[] = {0xE63946FF, 0xF78C28FF, 0xFAD63CFF, 0x50C85AFF,
                                               0x32D2DCFF, 0x3C6EF0FF, 0x965AE6FF, 0xEB50BEFF};

// The sheet is cut into 4 columns and 2 rows, so frame must lie in 0 to 7. The entity is returned
// by value, and the caller moves it to the heap for the entity manager.
Entity TileEntity(Vec2f position, int frame)
{
    Entity entity;
    Transform transform;
    transform.position = position;
    transform.size = {100, 100};
    entity.AddComponent(transform);
    Sprite sprite;
    sprite.texture = GetTexture("Assets/Graphics/Demo/TileSheet.png", 4, 2, true);
    sprite.frameIndex = frame;
    entity.AddComponent(sprite);
    return entity;
}

}

TEST(Renderer, SpritesShowTheirSheetFrameWhereTheWorldPutsThem)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2); // full screen, 1920 x 1080, window scale 2
    GameHarness::ViewAtUnitZoom();
    for (int frame = 0; frame < 8; ++frame)
        EntityManager::Get().AddEntity(std::make_unique<Entity>(TileEntity({-350.0f + 100.0f * frame, 0}, frame)));

    // The tiles are 100 units wide and 100 apart, so they touch without overlapping. Frame 0 at
    // -350 is sampled at pixel 260 and frame 7 at 350 at pixel 1660.
    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("renderer-sprites.png");
    ASSERT_EQ(image.width, screenWidth);
    ASSERT_EQ(image.height, screenHeight);
    // World x maps to window pixels as 960 + 2x; +y is up.
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(image.Pixel(960 + 2 * (-350 + 100 * frame), 540), CellCentreColours[frame]) << "frame " << frame;
    // Tiles cover rows 440 to 640, so row 100 lies well outside them.
    EXPECT_EQ(image.Pixel(960, 100), 0x000000FFu) << "empty space stays black";
}

TEST(Renderer, DrawsTheGameCursorAboveTheWorld)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    game.PointAt(400, 300);
    game.StepFrames(2);
    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("renderer-cursor.png");
    // Counts pixels with any colour. The shift drops alpha, so opaque black counts as unlit. The
    // upper limit of 2500 means that nothing beyond a 50 x 50 cursor may be drawn.
    int lit = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            lit += (image.Pixel(x, y) >> 8) != 0;
    EXPECT_GT(lit, 50);
    EXPECT_LT(lit, 50 * 50 + 1);
}
