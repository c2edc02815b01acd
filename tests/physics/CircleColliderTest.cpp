/*
 * Loads circle colliders of different sizes and checks two pieces of shared state that outlive
 * each entity: the collision cell size, which only ratchets upwards, and a debug marker texture
 * that later loads reuse.
 */
#include "physics/CircleCollider.h"

#include "ecs/Entity.h"
#include "graphics/Texture.h"
#include "physics/CollisionCellSize.h"
#include "physics/Transform.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace
{
void LoadCollider(float radius, float width)
{
    Entity entity;
    Transform transform;
    transform.size = {width, width};
    entity.AddComponent(transform);
    CircleCollider collider;
    collider.radius = radius;
    entity.AddComponent(collider);
    entity.Load();
}
}

TEST(CircleCollider, CellSizeGrowsToTheLargestDiameterAndNeverShrinks)
{
    GameHarness game; // the collider loads its debug marker image
    ASSERT_EQ(game.Start(), 0);
    collisionCellSize = 10.0f; // as before the shipped archetypes grew it
    LoadCollider(1.0f, 5.0f);
    EXPECT_EQ(collisionCellSize, 10.0f);
    // Radius counts in units of the Transform's width: 3 × 20 = 60 beats 10, while the loads
    // giving 1 × 5 and 1 × 20 change nothing.
    LoadCollider(3.0f, 20.0f);
    EXPECT_EQ(collisionCellSize, 60.0f);
    LoadCollider(1.0f, 20.0f);
    EXPECT_EQ(collisionCellSize, 60.0f);

    ASSERT_NE(CircleCollider::debugMarker, nullptr);
    EXPECT_EQ(CircleCollider::debugMarker->filename, "Assets/Debug/Center.png");
    Texture* marker = CircleCollider::debugMarker;
    LoadCollider(1.0f, 1.0f);
    EXPECT_EQ(CircleCollider::debugMarker, marker) << "loaded once per process";
}
