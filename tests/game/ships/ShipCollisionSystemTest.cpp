/*
 * Checks ship collisions at three depths: the overlap test on two hulls, the velocity response on
 * two loose ships, and the per-frame update on entities held by the EntityManager. The first two
 * are called directly with hand-set placements, weights and centres, so their results can be
 * worked out on paper. The update tests add ships through AddShip, step the system, then read
 * velocity and collidedThisFrame back from the components.
 */
#include "game/ships/ShipCollisionSystem.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
Ship OneTile()
{
    Ship ship;
    ship.buildings[{0, 0}].type = BuildingType::ControlRoom;
    ship.RecomputeEdgeTiles();
    return ship;
}

// The 40 by 40 size gives a one-tile ship a half side of 20, which the distances in these tests
// are built on. Rotation is in radians.
Transform At(Vec2f position, float rotation = 0.0f)
{
    Transform t;
    t.position = position;
    t.size = {40.0f, 40.0f};
    t.rotation = rotation;
    return t;
}

// A managed ship entity with its mass worked out.
Entity& AddShip(Vec2f position, Vec2f velocity, bool player)
{
    auto entity = std::make_unique<Entity>();
    entity->AddComponent(At(position));
    Ship ship = OneTile();
    ship.RecomputeMass(At(position));
    entity->AddComponent(ship);
    PhysicsAdvanced physics;
    physics.velocity = velocity;
    entity->AddComponent(physics);
    if (player)
        entity->AddComponent(PlayerShipController{});
    else
        entity->AddComponent(EnemyShipController{});
    return *EntityManager::Get().AddEntity(std::move(entity));
}
}

TEST(ShipCollision, TilesTouchOnlyWhereTheirSquaresOverlap)
{
    const Ship a = OneTile();
    const Ship b = OneTile();
    struct Case
    {
        Transform other;
        bool touch;
    };
    // Half side 20 plus half diagonal 28.28 gives 48.28; the turned cases sit half a unit to
    // either side of it.
    const float turnedReach = 20.0f + 20.0f * std::sqrt(2.0f); // a square's corner toward the other's side
    // Edges that just meet, at distance 40, count as touching; the paused pair further down relies
    // on this.
    const Case cases[] = {
        {At({40.0f, 0.0f}), true},
        {At({40.5f, 0.0f}), false},
        {At({30.0f, 30.0f}), true},
        {At({40.5f, 40.5f}), false},
        {At({turnedReach - 0.5f, 0.0f}, 0.7853982f), true},
        {At({turnedReach + 0.5f, 0.0f}, 0.7853982f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShipCollisionSystem::HullsTouch(a, At({}), b, c.other), c.touch)
            << c.other.position.x << "," << c.other.position.y << " turned " << c.other.rotation;
}

TEST(ShipCollision, ABumpSharesMomentumThenPushesApart)
{
    Ship player = OneTile();
    Ship enemy = OneTile();
    player.totalWeight = 10.0f;
    enemy.totalWeight = 30.0f;
    player.centerOfMass = {0.0f, 0.0f};
    enemy.centerOfMass = {40.0f, 0.0f};
    PhysicsAdvanced pp;
    PhysicsAdvanced pe;
    pe.velocity = {-40.0f, 0.0f};
    // Weights 10 and 30 share the momentum: (10 * 0 + 30 * -40) / 40 = -30 for both. Each is then
    // pushed 10 away from the other, whatever its weight, giving -40 and -20.
    ShipCollisionSystem::Respond(player, pp, enemy, pe);
    EXPECT_FLOAT_EQ(pp.velocity.x, -30.0f - 10.0f);
    EXPECT_FLOAT_EQ(pe.velocity.x, -30.0f + 10.0f);
    EXPECT_TRUE(player.collidedThisFrame);
    EXPECT_TRUE(enemy.collidedThisFrame);

    // With a bounce they part with that share of their closing speed, shared by weight.
    pp.velocity = {};
    pe.velocity = {-40.0f, 0.0f};
    ShipCollisionSystem::Respond(player, pp, enemy, pe, 0.5f);
    // Half the closing speed of 40 is 20, split inversely to weight: 20 * 30 / 40 = 15 for the
    // light ship, 5 for the heavy one.
    EXPECT_FLOAT_EQ(pp.velocity.x, -30.0f - 10.0f - 15.0f);
    EXPECT_FLOAT_EQ(pe.velocity.x, -30.0f + 10.0f + 5.0f);
    pp.velocity = {0.0f, 0.0f};
    pe.velocity = {40.0f, 0.0f}; // already parting: nothing to give back
    ShipCollisionSystem::Respond(player, pp, enemy, pe, 0.5f);
    EXPECT_FLOAT_EQ(pe.velocity.x, 30.0f + 10.0f);

    // Coincident centres give no direction to push in. A NaN from normalizing a zero vector would
    // fail the comparison below too.
    enemy.centerOfMass = player.centerOfMass;
    pp.velocity = pe.velocity = {};
    ShipCollisionSystem::Respond(player, pp, enemy, pe);
    EXPECT_EQ(pp.velocity, Vec2f(0.0f, 0.0f)) << "no push when the centres coincide";
}

TEST(ShipCollision, OnlyContactsWithThePlayersShipCount)
{
    Entity& first = AddShip({0.0f, 0.0f}, {5.0f, 0.0f}, false);
    Entity& second = AddShip({30.0f, 0.0f}, {-5.0f, 0.0f}, false);
    ShipCollisionSystem::Get().Update(0.016f);
    EXPECT_EQ(first.GetComponent<PhysicsAdvanced>()->velocity, Vec2f(5.0f, 0.0f)) << "enemies pass through each other";
    EXPECT_FALSE(second.GetComponent<Ship>()->collidedThisFrame);

    // This is 30 from the first enemy, within the reach of 40, but 60 from the second.
    Entity& player = AddShip({-30.0f, 0.0f}, {0.0f, 0.0f}, true);
    ShipCollisionSystem::Get().Update(0.016f);
    EXPECT_TRUE(player.GetComponent<Ship>()->collidedThisFrame);
    EXPECT_TRUE(first.GetComponent<Ship>()->collidedThisFrame);
    EXPECT_FALSE(second.GetComponent<Ship>()->collidedThisFrame) << "out of the player's reach";
    // The two equal ships share a velocity of 2.5 to the right, so the push to the left has to
    // outweigh it.
    EXPECT_LT(player.GetComponent<PhysicsAdvanced>()->velocity.x, 0.0f) << "pushed away from the enemy";
}

TEST(ShipCollision, FramesOfNoTimeLeaveATouchingPairAlone)
{
    Entity& player = AddShip({0.0f, 0.0f}, {0.0f, 0.0f}, true);
    Entity& enemy = AddShip({40.0f, 0.0f}, {-40.0f, 0.0f}, false);
    // Paused: the game still calls every system, with a time of 0, for as long as it lasts.
    for (int frame = 0; frame < 60; ++frame)
        ShipCollisionSystem::Get().Update(0.0f);
    EXPECT_EQ(player.GetComponent<PhysicsAdvanced>()->velocity, Vec2f(0.0f, 0.0f));
    EXPECT_EQ(enemy.GetComponent<PhysicsAdvanced>()->velocity, Vec2f(-40.0f, 0.0f));
    EXPECT_FALSE(player.GetComponent<Ship>()->collidedThisFrame);

    // Without this step the checks above would also pass if the pair were simply too far apart to
    // touch.
    ShipCollisionSystem::Get().Update(0.016f);
    EXPECT_TRUE(player.GetComponent<Ship>()->collidedThisFrame) << "the pair still touches once time runs";
}
