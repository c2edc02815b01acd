#include "game/ships/turrets/Homing.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "physics/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
void AddNamed(const char* name, Vec2f at)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    Transform transform;
    transform.position = at;
    entity->AddComponent(transform);
    EntityManager::Get().AddEntity(std::move(entity));
}

Entity Missile()
{
    Entity missile;
    missile.AddComponent(Transform{});
    missile.AddComponent(PhysicsAdvanced{});
    missile.AddComponent(Homing{});
    return missile;
}
}

TEST(Homing, TargetsTheEnemyShipNearestTheOriginAndTurnsOntoIt)
{
    AddNamed("EnemyShip", {-3000.0f, 2500.0f});
    AddNamed("EnemyShip", {1000.0f, 200.0f}); // |x| + |y| = 1200: the nearest
    AddNamed("PlayerShip", {10.0f, 10.0f});
    Entity missile = Missile();
    missile.Init();
    const Homing& homing = *missile.GetComponent<Homing>();
    ASSERT_TRUE(homing.hasTarget);
    EXPECT_EQ(homing.target, Vec2f(1000.0f, 200.0f));

    // Facing +y, the target lies to the right: it spins clockwise, then settles on it.
    const float heading = RotationFacing({1000.0f, 200.0f});
    missile.Update(1.0f / 60.0f);
    EXPECT_GT(missile.GetComponent<PhysicsAdvanced>()->rotationalAcceleration, 0.0f);
    EXPECT_EQ(missile.GetComponent<PhysicsAdvanced>()->acceleration, Vec2f(500.0f, 100.0f));
    for (int frame = 0; frame < 600; ++frame)
        missile.Update(1.0f / 60.0f);
    EXPECT_NEAR(missile.GetComponent<Transform>()->rotation, heading, 0.02f);
    EXPECT_NEAR(missile.GetComponent<PhysicsAdvanced>()->rotationalVelocity, 0.0f, 0.02f);
}

TEST(Homing, WithoutAnEnemyShipItCoasts)
{
    Entity missile = Missile();
    missile.GetComponent<PhysicsAdvanced>()->acceleration = {5.0f, 5.0f};
    missile.GetComponent<PhysicsAdvanced>()->velocity = {0.0f, 300.0f};
    missile.Init();
    missile.Update(0.5f);
    EXPECT_FALSE(missile.GetComponent<Homing>()->hasTarget);
    EXPECT_EQ(missile.GetComponent<PhysicsAdvanced>()->acceleration, Vec2f(0.0f, 0.0f));
    EXPECT_EQ(missile.GetComponent<Transform>()->rotation, 0.0f);
}
