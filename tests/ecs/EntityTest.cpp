/*
 * Checks what an entity does by itself, outside any manager: how component types are numbered, how
 * a component is looked up by type, when a position is culled, and what copying and cloning do.
 * The tests build their entities on the stack and share no objects. The copy test also reads the
 * trace log, since making the clone fail is expected to leave a line there.
 */
#include "ecs/Entity.h"

#include "ecs/ComponentException.h"
#include "engine/SavePath.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// The indices are positions in the type list, so inserting or moving a type shifts those after it.
// ComponentNames is indexed by the same number and has to keep the same order.
TEST(Entity, ComponentIndicesFollowTheClosedTypeList)
{
    EXPECT_EQ(ComponentIndex<Transform>, 0u);
    EXPECT_EQ(ComponentIndex<Sprite>, 1u);
    EXPECT_EQ(ComponentIndex<PhysicsAdvanced>, 14u);
    EXPECT_EQ(ComponentIndex<UiButton>, 19u);
    EXPECT_EQ(ComponentIndex<Mine>, 33u);
    EXPECT_EQ(ComponentNames[ComponentIndex<ProjectileController>], "ProjectileController");
}

TEST(Entity, GetComponentReturnsTheFirstOfItsType)
{
    Entity entity;
    EXPECT_EQ(entity.GetComponent<Transform>(), nullptr);
    Transform first;
    first.position = {1, 2};
    Transform second;
    second.position = {3, 4};
    // Physics goes in first, so a lookup that took the first component whatever its type would
    // fail here.
    entity.AddComponent(Physics{});
    entity.AddComponent(first);
    entity.AddComponent(second);
    ASSERT_NE(entity.GetComponent<Transform>(), nullptr);
    EXPECT_EQ(entity.GetComponent<Transform>()->position, Vec2f(1, 2));
}

// r is half of 800 times 2, which is 800, and the edge counts as inside. The distance is
// straight-line: (566, 566) lies about 800.4 away and is dropped, though a square of side 2r would
// keep it.
TEST(Entity, CullingKeepsEntitiesWithinHalfTheLargerScreenSideTimesZoom)
{
    struct Case
    {
        Vec2f position;
        bool alwaysRender;
        bool drawn;
    };
    // 800 x 600 at zoom 2: r = 800.
    const Case cases[] = {
        {{800, 0}, false, true},                                                            // exactly r away
        {{0, -800}, false, true},   {{800.5f, 0}, false, false}, {{800.5f, 0}, true, true}, // exempt
        {{566, 566}, false, false},                                                         // diagonal, just past r
    };
    for (const Case& c : cases)
        EXPECT_EQ(Entity::InView(c.position, c.alwaysRender, {0, 0}, 2.0f, 800, 600), c.drawn)
            << c.position.x << "," << c.position.y;
}

TEST(Entity, CopyingIsByValueAndControllersRefuseToClone)
{
    Entity original;
    original.name = "ProjectileManager";
    original.zLevel = 3;
    original.AddComponent(ProjectileController{});
    // The copy has to carry the controller over without going through Clone, which throws for this
    // type.
    Entity copy = original;
    EXPECT_EQ(copy.name, "ProjectileManager");
    EXPECT_EQ(copy.zLevel, 3);
    ASSERT_NE(copy.GetComponent<ProjectileController>(), nullptr);

    try
    {
        (void)copy.GetComponent<ProjectileController>()->Clone();
        FAIL() << "cloning the projectile controller must throw";
    }
    catch (const ComponentException& e)
    {
        EXPECT_STREQ(e.what(), "ProjectileController should not be copied.");
    }
    EXPECT_THROW((void)ParticleController{}.Clone(), ComponentException);
    // The exception was caught above, yet the line is expected in the trace, so the logging can't
    // depend on an outer handler.
    EXPECT_NE(ReadWholeFile(SavePath("trace.log"))
                  .find("ComponentException with msg of ProjectileController should not be copied. thrown."),
              std::string::npos);
    EXPECT_NE(Transform{}.Clone(), nullptr);
}
