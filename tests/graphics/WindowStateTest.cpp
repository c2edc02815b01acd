/*
 * Checks the window arithmetic and the renderer name test with plain values, without starting a
 * game.
 */
#include "graphics/WindowState.h"

#include <gtest/gtest.h>

TEST(WindowState, WindowIsHalfTheDesktopWideAnd65PercentTall)
{
    EXPECT_EQ(InitialWindowSize(1920, 1080), Vec2i(960, 702));
    // 1366 / 2 is 683, and 768 x 0.65 = 499.2 becomes 499.
    EXPECT_EQ(InitialWindowSize(1366, 768), Vec2i(683, 499));
}

TEST(WindowState, ScaleIsTheLargerGrowthOfTheTwoSides)
{
    EXPECT_FLOAT_EQ(WindowScaleFor(1920, 1404, 960, 702), 2.0f);
    // The width shrinks to 0.5 while the height doubles, and the larger ratio, 2, wins.
    EXPECT_FLOAT_EQ(WindowScaleFor(480, 1404, 960, 702), 2.0f);
    EXPECT_FLOAT_EQ(WindowScaleFor(960, 351, 960, 702), 1.0f);
}

TEST(WindowState, OnlyRenderersThatDrawOnTheCpuCountAsSoftware)
{
    // The Radeon name contains "LLVM" as well, so that word alone must not mark a renderer as
    // software.
    const struct
    {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << '"' << c.renderer << '"';
}

TEST(WindowState, TheWorldPictureIsTheWindowScaledAndNeverEmpty)
{
    EXPECT_EQ(WorldPictureSize(1280, 720, 0.5f), Vec2i(640, 360));
    EXPECT_EQ(WorldPictureSize(1920, 1080, 1.0f), Vec2i(1920, 1080));
    // The halves are 480.5 and 351.5, and both round up.
    EXPECT_EQ(WorldPictureSize(961, 703, 0.5f), Vec2i(481, 352)) << "rounded to the nearest pixel";
    // 0.25 would round to 0, so a floor of one pixel per side applies.
    EXPECT_EQ(WorldPictureSize(1, 1, 0.25f), Vec2i(1, 1));
}
