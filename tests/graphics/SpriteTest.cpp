/*
 * Checks how a sprite's own offset combines with its entity's transform, and what a sprite holds
 * before anything is set.
 */
#include "graphics/Sprite.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(Sprite, OffsetIsScaledByTheEntitySizeAndTurnedWithIt)
{
    Transform entity;
    entity.position = {10, 10};
    entity.size = {2, 3};
    entity.rotation = std::numbers::pi_v<float> / 2;
    Transform offset;
    offset.position = {1, 0};
    offset.size = {0.5f, 2};
    offset.rotation = 0.25f;

    // The offset (1, 0) scales by (2, 3) to (2, 0), and the quarter turn makes that (0, -2),
    // giving (10, 8).
    const SpritePlacement placed = PlaceSprite(entity, offset);
    EXPECT_NEAR(placed.position.x, 10, 1e-5);
    EXPECT_NEAR(placed.position.y, 8, 1e-5);
    EXPECT_EQ(placed.size, Vec2f(1, 6));
    EXPECT_FLOAT_EQ(placed.rotation, 0.25f + std::numbers::pi_v<float> / 2);
}

TEST(Sprite, DefaultsToTheSharedUnitQuadAndNoTexture)
{
    const Sprite sprite;
    EXPECT_EQ(sprite.mesh, GetSpriteQuad());
    EXPECT_EQ(sprite.texture, nullptr);
    EXPECT_EQ(sprite.frameIndex, 0);
}
