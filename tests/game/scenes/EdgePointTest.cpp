/*
 * Checks, case by case, the point where a ray from a box's centre crosses its edge, given the
 * direction, the full size of the box and its turn in radians.
 */
#include "game/scenes/EdgePoint.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(EdgePoint, FindsWhereARayFromTheCentreLeavesTheBox)
{
    // Turned by this much, the 200 by 100 box stands 200 tall, so straight up leaves it at 100
    // instead of 50.
    constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;
    struct Case
    {
        Vec2f direction;
        Vec2f box;
        float angle;
        Vec2f expected;
        const char* what;
    };
    // The nearer side decides. From the centre the sides are 100 and 50 away: direction (4, 1)
    // reaches the right side after 25 lengths and the top after 50, so it leaves at (100, 25).
    const Case cases[] = {
        {{1.0f, 0.0f}, {200.0f, 100.0f}, 0.0f, {100.0f, 0.0f}, "straight right: the right side's middle"},
        {{0.0f, 1.0f}, {200.0f, 100.0f}, 0.0f, {0.0f, 50.0f}, "straight up: no slope to divide by"},
        {{0.0f, -3.0f}, {200.0f, 100.0f}, 0.0f, {0.0f, -50.0f}, "straight down, any length"},
        {{1.0f, 1.0f}, {200.0f, 100.0f}, 0.0f, {50.0f, 50.0f}, "steeper than the diagonal: the top"},
        {{4.0f, 1.0f}, {200.0f, 100.0f}, 0.0f, {100.0f, 25.0f}, "shallower: the right side"},
        {{-4.0f, -1.0f}, {200.0f, 100.0f}, 0.0f, {-100.0f, -25.0f}, "down and left"},
        {{2.0f, 1.0f}, {200.0f, 100.0f}, 0.0f, {100.0f, 50.0f}, "exactly the diagonal: the corner"},
        {{0.0f, 1.0f}, {200.0f, 100.0f}, QuarterTurn, {0.0f, 100.0f}, "a box turned a quarter: up meets its long side"},
        {{0.0f, 0.0f}, {200.0f, 100.0f}, 0.0f, {0.0f, 0.0f}, "no direction: the centre"},
    };
    for (const Case& c : cases)
    {
        const Vec2f at = EdgePoint(c.direction, c.box, c.angle);
        // A tolerance is needed because the cosine of a float quarter turn is not exactly 0.
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.what;
    }
}
