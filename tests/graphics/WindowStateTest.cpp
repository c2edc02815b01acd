#include "graphics/WindowState.h"

#include <gtest/gtest.h>

TEST(WindowState, WindowIsHalfTheDesktopWideAnd65PercentTall)
{
    EXPECT_EQ(InitialWindowSize(1920, 1080), Vec2i(960, 702));
    EXPECT_EQ(InitialWindowSize(1366, 768), Vec2i(683, 499));
}

TEST(WindowState, ScaleIsTheLargerGrowthOfTheTwoSides)
{
    EXPECT_FLOAT_EQ(WindowScaleFor(1920, 1404, 960, 702), 2.0f);
    EXPECT_FLOAT_EQ(WindowScaleFor(480, 1404, 960, 702), 2.0f);
    EXPECT_FLOAT_EQ(WindowScaleFor(960, 351, 960, 702), 1.0f);
}
