/*
 * Checks how texture requests turn into cache keys and what a request returns when its image can't
 * be read. Paths are reduced to a key first, so differently spelled requests meet in one entry. A
 * failed load still yields a usable texture, which lets the game keep running.
 */
#include "graphics/TextureCache.h"

#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(TextureCache, NormalisedPathsReachIntoTheAssetsFolder)
{
    struct Case
    {
        const char* path;
        const char* key;
    };
    // The search stops at the first "Assets", so a second one further along stays part of the key.
    const Case cases[] = {
        {"Assets\\Art\\ship.png", "Assets/Art/ship.png"},      {"C:/game/Assets/Art/ship.png", "Assets/Art/ship.png"},
        {"Assets/Art/ship.png", "Assets/Art/ship.png"},        {"a\\b.png", "a/b.png"}, // too short to be searched
        {"/x/Assets/y/Assets/z.png", "Assets/y/Assets/z.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseTexturePath(c.path), c.key) << c.path;
}

TEST(TextureCache, EverySpellingSharesOneTextureWhoseLayoutTheFirstRequestFixes)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Texture* sheet = GetTexture("Assets/Graphics/Demo/TileSheet.png", 4, 2, true);
    // Both later requests ask for 1 x 1 without pixel art, yet get the existing pointer and leave
    // its 4 x 2 layout alone.
    EXPECT_EQ(GetTexture("Assets\\Graphics\\Demo\\TileSheet.png", 1, 1, false), sheet);
    EXPECT_EQ(GetTexture("/somewhere/Assets/Graphics/Demo/TileSheet.png", 1, 1, false), sheet);
    EXPECT_EQ(sheet->cols, 4);
    EXPECT_EQ(sheet->rows, 2);
    EXPECT_TRUE(sheet->pixelArt);
    EXPECT_NE(sheet->glTexture, 0u);
}

TEST(TextureCache, AnUnreadableImageShowsTheErrorImageUnderItsOwnKey)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Texture* missing = GetTexture("Assets/NoSuch/file.png", 3, 1, false);
    ASSERT_NE(missing, nullptr);
    // Name and columns come from the request, although the picture shown is the error image.
    EXPECT_EQ(missing->filename, "Assets/NoSuch/file.png");
    EXPECT_EQ(missing->cols, 3);
    EXPECT_NE(missing->glTexture, 0u);
    const std::string log = game.TraceLog();
    EXPECT_NE(log.find("[Loading] Filepath > Assets/NoSuch/file.png\n  [Error] Filepath - Assets/NoSuch/file.png is "
                       "not a valid texture"),
              std::string::npos);
    game.StepFrames(2);
}

TEST(TextureCache, WithoutTheErrorImageAPlaceholderStandsInAndTheGameRuns)
{
    // Removed before the game starts, so this run can't load it at any point.
    std::filesystem::remove(TestEnv().gameFolder + "/Assets/Debug/errorNoTexture.png");
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    EXPECT_NE(GetTexture("Assets/NoSuch/other.png", 1, 1, true)->glTexture, 0u);
    game.StepFrames(2);
    EXPECT_TRUE(game.App().Running());
}
