/*
 * Steps bodies by hand with a chosen time step and compares position, velocity and rotation with
 * values worked out from the motion rule. The drag coefficient is a global, so the tests that
 * depend on it set it themselves and leave it at 0.1. The last test loads entities from JSON
 * without a Transform and counts trace lines to show that the default is added and reported once.
 */
#include "physics/PhysicsAdvanced.h"

#include "ecs/Entity.h"
#include "ecs/serialization/EntityJson.h"
#include "engine/SavePath.h"
#include "physics/Drag.h"
#include "physics/Physics.h"
#include "physics/Transform.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
Entity Body(const PhysicsAdvanced& physics)
{
    Entity entity;
    entity.AddComponent(Transform{});
    entity.AddComponent(physics);
    return entity;
}

// Counts how often the text occurs in the trace log, resuming one character after each hit; a text
// that is not there gives 0.
float TraceCount(const std::string& text)
{
    const std::string log = ReadWholeFile(SavePath("trace.log"));
    float count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}
}

TEST(PhysicsAdvanced, StepMovesWithTheOldVelocityThenAppliesAccelerationAndDrag)
{
    dragCoefficient = 0.1f;
    PhysicsAdvanced physics;
    physics.velocity = {100.0f, 0.0f};
    physics.rotationalVelocity = 2.0f;
    physics.acceleration = {0.0f, 10.0f};
    physics.rotationalAcceleration = 1.0f;
    Entity body = Body(physics);

    body.Update(0.1f);
    const Transform& t = *body.GetComponent<Transform>();
    const PhysicsAdvanced& p = *body.GetComponent<PhysicsAdvanced>();
    // With a step of 0.1 and drag 0.1, x velocity becomes 100 - 0.1 * 0.1 * 100 = 99 and y
    // velocity 0.1 * 10 = 1, while position still moves by the old 100 * 0.1 = 10.
    EXPECT_FLOAT_EQ(t.position.x, 10.0f);
    EXPECT_FLOAT_EQ(t.position.y, 0.0f) << "the new velocity moves the body only next step";
    EXPECT_FLOAT_EQ(t.rotation, 0.2f);
    EXPECT_FLOAT_EQ(p.velocity.x, 99.0f) << "coasting slows geometrically";
    EXPECT_FLOAT_EQ(p.velocity.y, 1.0f);
    EXPECT_FLOAT_EQ(p.rotationalVelocity, 2.0f + 0.1f * (1.0f - 0.2f));
    EXPECT_EQ(p.acceleration, Vec2f(0.0f, 10.0f)) << "whoever drives the body writes it each frame";
}

TEST(PhysicsAdvanced, DragIsReadEveryStepAndSetsTheTopSpeed)
{
    PhysicsAdvanced physics;
    physics.acceleration = {50.0f, 0.0f};
    Entity body = Body(physics);

    dragCoefficient = 0.5f;
    // Each step keeps 1 - 0.05 * 0.5 = 0.975 of the gap to 100, so 2000 steps close it.
    for (int i = 0; i < 2000; ++i)
        body.Update(0.05f);
    EXPECT_NEAR(body.GetComponent<PhysicsAdvanced>()->velocity.x, 100.0f, 0.01f) << "acceleration / drag";

    // Doubling the drag halves the top speed to 50, and one step from 100 already drops to 97.5.
    dragCoefficient = 1.0f;
    body.Update(0.05f);
    EXPECT_NEAR(body.GetComponent<PhysicsAdvanced>()->velocity.x, 100.0f + 0.05f * (50.0f - 100.0f), 0.01f);
    dragCoefficient = 0.1f;
}

TEST(PhysicsAdvanced, ANonFinitePositionReturnsToTheOriginInTheSameStep)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Starting at (5, 5) makes the reset visible: both coordinates must become 0 even where only
    // one of them stops being finite.
    for (Vec2f velocity : {Vec2f(infinity, 0.0f), Vec2f(0.0f, -infinity), Vec2f(nan, 1.0f)})
    {
        PhysicsAdvanced physics;
        physics.velocity = velocity;
        Entity body = Body(physics);
        body.GetComponent<Transform>()->position = {5.0f, 5.0f};
        body.Update(0.1f);
        EXPECT_EQ(body.GetComponent<Transform>()->position, Vec2f(0.0f, 0.0f));
    }
}

TEST(PhysicsAdvanced, PhysicsDriftsWithoutDrag)
{
    Entity drifting;
    drifting.AddComponent(Transform{});
    Physics physics;
    physics.velocity = {3.0f, -4.0f};
    drifting.AddComponent(physics);
    for (int i = 0; i < 10; ++i)
        drifting.Update(0.5f);
    EXPECT_EQ(drifting.GetComponent<Transform>()->position, Vec2f(15.0f, -20.0f));
    EXPECT_EQ(drifting.GetComponent<Physics>()->velocity, Vec2f(3.0f, -4.0f));
}

TEST(PhysicsAdvanced, LoadingWithoutATransformAddsADefaultOneOnce)
{
    struct Case
    {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"components": {"Physics": {"velocity": [1.0, 0.0]}}})",
         "There should be a Transform if there is a Physics\n"},
        {R"({"components": {"PhysicsAdvanced": {}}})", "There should be a Transform if there is a PhysicsAdvanced\n"},
    };
    for (const Case& c : cases)
    {
        // Earlier tests may have logged the same text, so only the increase counts. The newline
        // ending each message keeps the Physics text from matching the PhysicsAdvanced line.
        const float before = TraceCount(c.message);
        Entity entity = Json::parse(c.json).get<Entity>();
        entity.Load();
        entity.Load(); // a second load finds the Transform it added
        ASSERT_EQ(entity.components.size(), 2u) << c.json;
        const Transform* t = entity.GetComponent<Transform>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->position, Vec2f(0.0f, 0.0f));
        EXPECT_EQ(t->size, Vec2f(1.0f, 1.0f));
        EXPECT_EQ(t->rotation, 0.0f);
        EXPECT_EQ(TraceCount(c.message), before + 1) << c.message;
    }
}
