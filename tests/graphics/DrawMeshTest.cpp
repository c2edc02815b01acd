/*
 * Compares sprite sheet frames and the world matrix with values worked out by hand.
 */
#include "graphics/DrawMesh.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(DrawMesh, SheetFramesCountLeftToRightThenDown)
{
    // With 2 rows and 4 columns, frame 5 is column 5 % 4 = 1 of row 5 / 4 = 1, so its offset is
    // (1/4, 1/2).
    const FrameUv frame = SheetFrameUv(5, 2, 4);
    EXPECT_EQ(frame.scale, Vec2f(0.25f, 0.5f));
    EXPECT_EQ(frame.offset, Vec2f(0.25f, 0.5f));
    EXPECT_EQ(SheetFrameUv(0, 1, 1).offset, Vec2f(0, 0));
}

TEST(DrawMesh, WorldMatrixScalesTurnsClockwiseAndMovesByTheWindowScale)
{
    const Mat4 world = WorldMatrix({10, 20}, {2, 3}, std::numbers::pi_v<float> / 2, 2.0f);
    // The local +y edge (0, 1) faces +x after a quarter turn.
    const float x = world.At(1, 0) * 1 + world.At(3, 0);
    // The edge adds nothing to y, which leaves the position: 20 * 2 = 40.
    const float y = world.At(1, 1) * 1 + world.At(3, 1);
    EXPECT_NEAR(x, 2 * 3 + 20, 1e-4);
    EXPECT_NEAR(y, 40, 1e-4);
    EXPECT_NEAR(world.At(0, 1), -4.0f, 1e-4) << "local +x turns to -y";
}
