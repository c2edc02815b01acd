/*
 * Checks the conversions between a rotation and its facing, and between local and world points,
 * against hand-worked directions and by round trip.
 */
#include "physics/Rotation.h"
#include "engine/Angles.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(Rotation, FacingAndItsInverse)
{
    struct Case
    {
        float rotation;
        Vec2f facing;
    };
    // Rotation runs clockwise from +y, so a quarter turn faces +x.
    const Case cases[] = {{0.0f, {0, 1}}, {Pi / 2, {1, 0}}, {Pi, {0, -1}}, {-Pi / 2, {-1, 0}}};
    for (const Case& c : cases)
    {
        const Vec2f f = Facing(c.rotation);
        EXPECT_NEAR(f.x, c.facing.x, 1e-6f) << c.rotation;
        EXPECT_NEAR(f.y, c.facing.y, 1e-6f) << c.rotation;
        // The remainder drops whole turns, so Pi and -Pi count as the same angle.
        EXPECT_NEAR(std::remainder(RotationFacing(c.facing) - c.rotation, 2 * Pi), 0.0f, 1e-6f) << c.rotation;
    }
}

TEST(Rotation, LocalOffsetsAreScaledThenTurnedClockwiseAndBackForSquareObjects)
{
    Transform t;
    t.position = {10.0f, 20.0f};
    // Unequal sides show which one scales which axis: ahead travels 3, to x = 13, and right
    // travels 2, to y = 18.
    t.size = {2.0f, 3.0f};
    t.rotation = Pi / 2;

    // Local "ahead" (0, 1) is the facing, +x; local right (1, 0) turns to -y.
    const Vec2f ahead = LocalToWorld({0.0f, 1.0f}, t);
    EXPECT_NEAR(ahead.x, 13.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 20.0f, 1e-5f);
    const Vec2f right = LocalToWorld({1.0f, 0.0f}, t);
    EXPECT_NEAR(right.x, 10.0f, 1e-5f);
    EXPECT_NEAR(right.y, 18.0f, 1e-5f);

    t.size = {2.0f, 2.0f};
    // The last angle, 7.5, lies beyond a full turn.
    for (float rotation : {0.0f, 0.3f, -2.0f, 7.5f})
    {
        t.rotation = rotation;
        const Vec2f local{1.5f, -0.25f};
        const Vec2f back = WorldToLocal(LocalToWorld(local, t), t);
        EXPECT_NEAR(back.x, local.x, 1e-5f) << rotation;
        EXPECT_NEAR(back.y, local.y, 1e-5f) << rotation;
    }
}
