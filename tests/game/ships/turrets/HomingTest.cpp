/*
 * Launches missiles among a few ships and checks which one they aim at and how they fly there.
 * Ships are handed to the EntityManager, where the homing finds them, while each missile is a
 * loose entity that the test updates by hand. The aim is chosen by the first update after launch,
 * from the shooter and position set by then, and stays a fixed point. A missile without a shooter
 * counts as an enemy's.
 */
#include "game/ships/turrets/Homing.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/turrets/Projectile.h"
#include "physics/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr float Dt = 1.0f / 60.0f;

enum class Side
{
    None,
    Player,
    Enemy
};

// The manager takes ownership; the reference is to the entity it now holds.
Entity& AddNamed(const char* name, Vec2f at, Side side = Side::None)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    Transform transform;
    transform.position = at;
    entity->AddComponent(transform);
    if (side == Side::Player)
        entity->AddComponent(PlayerShipController{});
    if (side == Side::Enemy)
        entity->AddComponent(EnemyShipController{});
    return *EntityManager::Get().AddEntity(std::move(entity));
}

// A missile as a turret leaves it: made, then given its shooter and muzzle.
Entity Missile(Entity* shooter, Vec2f at)
{
    Entity missile;
    missile.AddComponent(Transform{});
    missile.AddComponent(PhysicsAdvanced{});
    missile.AddComponent(Homing{});
    missile.AddComponent(Projectile{});
    missile.Init();
    // Owner and position arrive only after Init, so a target picked during Init would be judged
    // from the wrong place and side.
    missile.GetComponent<Projectile>()->owner = shooter;
    missile.GetComponent<Transform>()->position = at;
    return missile;
}

// The cosine of the angle between nose and target: 1 is dead ahead, 0 abeam, -1 behind. The target
// must not be at the missile's own position, as the length divided by would be 0.
float Alignment(const Entity& missile, Vec2f target)
{
    const Transform& t = *missile.GetComponent<Transform>();
    const Vec2f to = target - t.position;
    return Facing(t.rotation).Dot(to) / to.Length();
}
}

TEST(Homing, AShotTakesTheNearestHostileShipAtLaunchAndFliesAtThatPoint)
{
    Entity& player = AddNamed("PlayerShip", {1000.0f, 200.0f}, Side::Player);
    // Enemies are known by their controller whatever their name.
    AddNamed("RandomShip1", {900.0f, 100.0f}, Side::Enemy); // nearest the origin
    AddNamed("EnemyShip", {4500.0f, 4800.0f}, Side::Enemy);
    AddNamed("EnemyShip", {4900.0f, 4900.0f}); // not a ship anyone flies: no controller
    // From (5000, 5000) this wreck is 100 away and the ship without a controller about 141, while
    // the live enemy is about 539. Choosing the live one shows that both others are passed over.
    Entity& wreck = AddNamed("EnemyShip", {5000.0f, 5100.0f}, Side::Enemy);
    wreck.isDestroyed = true;

    struct Case
    {
        const char* what;
        Entity* shooter;
        Vec2f from;
        Vec2f expected;
    };
    // In the first case the enemy at (900, 100) is nearer, about 906 against 1020 for the player,
    // so side counts before distance.
    const Case cases[] = {
        {"an enemy's missile goes for the player", nullptr, {0.0f, 0.0f}, {1000.0f, 200.0f}},
        {"a player's missile goes for the live enemy nearest to it", &player, {5000.0f, 5000.0f}, {4500.0f, 4800.0f}},
        {"from near the origin, the enemy there", &player, {0.0f, 0.0f}, {900.0f, 100.0f}},
    };
    for (const Case& c : cases)
    {
        Entity missile = Missile(c.shooter, c.from);
        missile.Update(Dt);
        const Homing& homing = *missile.GetComponent<Homing>();
        ASSERT_TRUE(homing.hasTarget) << c.what;
        EXPECT_EQ(homing.target, c.expected) << c.what;
        // It thrusts along its own nose, at a fixed rate whatever the distance.
        const Vec2f thrust = missile.GetComponent<PhysicsAdvanced>()->acceleration;
        EXPECT_NEAR(thrust.Length(), Homing::ThrustRate, 1e-3f) << c.what;
    }

    // The point is kept: moving the player after launch does not bend the missile's course.
    Entity missile = Missile(nullptr, {0.0f, 0.0f});
    missile.GetComponent<PhysicsAdvanced>()->velocity = {0.0f, 450.0f};
    // This update fixes the aim, so it must come before the player is moved.
    missile.Update(Dt);
    player.GetComponent<Transform>()->position = {-5000.0f, 0.0f};
    const Vec2f aim{1000.0f, 200.0f};
    // Facing +y, the cosine towards (1000, 200) is about 200 / 1020, or 0.2.
    EXPECT_LT(Alignment(missile, aim), 0.5f) << "it starts off facing +y";
    // 120 frames are two seconds of flight; 0.95 then allows about 18 degrees of error.
    for (int frame = 0; frame < 120; ++frame)
        missile.Update(Dt);
    EXPECT_GT(Alignment(missile, aim), 0.95f) << "it turned onto the launch point";
    EXPECT_EQ(missile.GetComponent<Homing>()->target, aim);
    EXPECT_LT(missile.GetComponent<PhysicsAdvanced>()->velocity.Length(), 1500.0f) << "no runaway speed";
}

TEST(Homing, WithNothingToChaseItCoasts)
{
    Entity missile = Missile(nullptr, {0.0f, 0.0f}); // no player ship in this world
    // Starts non-zero, so the zero expected below shows that the update cleared it.
    missile.GetComponent<PhysicsAdvanced>()->acceleration = {5.0f, 5.0f};
    missile.GetComponent<PhysicsAdvanced>()->velocity = {0.0f, 300.0f};
    missile.Update(0.5f);
    EXPECT_FALSE(missile.GetComponent<Homing>()->hasTarget);
    EXPECT_EQ(missile.GetComponent<PhysicsAdvanced>()->acceleration, Vec2f(0.0f, 0.0f));
    EXPECT_EQ(missile.GetComponent<Transform>()->rotation, 0.0f);
}
