/*
 * Checks both directions between texture pointers and their JSON references, including a null
 * pointer and input that names no image.
 */
#include "graphics/TextureJson.h"

#include "graphics/TextureCache.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(TextureJson, NoTextureWritesAnEmptyReference)
{
    EXPECT_EQ(TextureToJson(nullptr).dump(), R"({"filename":"","cols":1,"rows":1,"pixelArt":true})");
}

TEST(TextureJson, ReadsStringsAndObjectsAndIgnoresAnythingElse)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    // A bare string carries only the path, so the layout falls back to 1 x 1 with pixel art on.
    Texture* bare = TextureFromJson(Json("Assets/Graphics/Demo/StationBeacon.png"), nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->cols, 1);
    EXPECT_EQ(bare->rows, 1);
    EXPECT_TRUE(bare->pixelArt);

    Texture* sheet = TextureFromJson(
        Json::parse(
            R"({"filename": "Assets\\Graphics\\Demo\\TileSheet.png", "cols": 4, "rows": 2, "pixelArt": false})"),
        nullptr);
    EXPECT_EQ(TextureToJson(sheet).dump(),
              R"({"filename":"Assets/Graphics/Demo/TileSheet.png","cols":4,"rows":2,"pixelArt":false})");

    // Input without a usable filename returns the second argument; passing sheet tells that
    // fallback apart from a plain null.
    for (const char* ignored : {R"({"filename": ""})", R"({"cols": 3})", "12", "null"})
        EXPECT_EQ(TextureFromJson(Json::parse(ignored), sheet), sheet) << ignored;
}
