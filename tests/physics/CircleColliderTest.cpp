/*
 * Loads colliders one after another and checks that the shared collision cell size follows the
 * largest one loaded so far.
 */
#include "physics/CircleCollider.h"

#include "ecs/Entity.h"
#include "physics/CollisionCellSize.h"
#include "physics/Transform.h"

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
    collisionCellSize = 10.0f; // as before the shipped archetypes grew it
    LoadCollider(1.0f, 5.0f);
    EXPECT_EQ(collisionCellSize, 10.0f);
    // Radius times width gives the 60 expected here (3 * 20); the other two loads reach only 5 and
    // 20.
    LoadCollider(3.0f, 20.0f);
    EXPECT_EQ(collisionCellSize, 60.0f);
    LoadCollider(1.0f, 20.0f);
    EXPECT_EQ(collisionCellSize, 60.0f);
}
