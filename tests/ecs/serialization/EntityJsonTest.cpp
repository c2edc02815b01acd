/*
 * Covers the JSON form of a whole entity: the outer keys, the components object inside it and the
 * errors for bad input. Entities are written by converting to Json and read back with get<Entity>,
 * mostly from literal text through ReadEntity. One test goes round the registry by component name,
 * and another builds an entity straight from a file path.
 */
#include "ecs/serialization/EntityJson.h"

#include "ecs/Entity.h"
#include "ecs/serialization/ComponentRegistry.h"
#include "ecs/serialization/JsonFiles.h"
#include "ecs/serialization/UnknownComponent.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// The arguments after the text are no parser callback, exceptions on, and comments ignored.
// Without the last one the commented sample below would raise a parse_error.
Entity ReadEntity(const char* text)
{
    return Json::parse(text, nullptr, true, true).get<Entity>();
}
}

TEST(EntityJson, WritesTheEnvelopeInItsFixedOrderAndReadsItBack)
{
    Entity entity;
    entity.name = "Probe";
    entity.zLevel = 2.5f;
    entity.updateLevel = -1;
    entity.alwaysRender = true;
    Transform transform;
    transform.position = {3, 4};
    // A quarter turn in radians. The file form holds degrees, so pi / 2 is written as 90.0 and a
    // rotation of 90 in a file is read back as 1.5707964.
    transform.rotation = 1.5707964f;
    entity.AddComponent(transform);
    entity.AddComponent(Cursor{});
    entity.AddComponent(Transform{}); // a second of one type is not written

    const Json j = entity;
    // The whole text is compared, so a reordered key or a changed number format fails too. The
    // levels are written as floats, which is why -1 appears as -1.0.
    EXPECT_EQ(j.dump(), R"({"pause":false,"name":"Probe","components":{"Transform":{"pos":[3.0,4.0],"size":[1.0,1.0],)"
                        R"("rotation":90.0},"Cursor":{}},"zLevel":2.5,"updateLevel":-1.0,"alwaysRender":true,)"
                        R"("isDestroyed":false})");

    const Entity back = j.get<Entity>();
    EXPECT_EQ(back.name, "Probe");
    EXPECT_EQ(back.zLevel, 2.5f);
    EXPECT_TRUE(back.alwaysRender);
    // Three components were added but two come back, since the second Transform was dropped on
    // writing: the type name is the key, and an object holds one value per key.
    ASSERT_EQ(back.components.size(), 2u);
    EXPECT_EQ(back.components[1].index(), ComponentIndex<Cursor>);
    EXPECT_EQ(back.GetComponent<Transform>()->position, Vec2f(3, 4));
}

TEST(EntityJson, ComponentsKeepFileOrderAndCommentsAreAllowed)
{
    const Entity entity = ReadEntity(R"({
        "components": {
            "Sprite": {},
            // the transform comes second here
            "Transform": {"rotation": 90}
        }})");
    // Position in the list follows position in the text, so Sprite comes before Transform here.
    ASSERT_EQ(entity.components.size(), 2u);
    EXPECT_EQ(entity.components[0].index(), ComponentIndex<Sprite>);
    EXPECT_EQ(entity.components[1].index(), ComponentIndex<Transform>);
    EXPECT_FLOAT_EQ(entity.GetComponent<Transform>()->rotation, 1.5707964f);
    EXPECT_EQ(entity.name, "") << "missing keys keep their value";
}

TEST(EntityJson, AngleNullReadsZeroAndAnEmptyTransformIsTheDefault)
{
    const Entity entity = ReadEntity(R"({"components": {"Transform": {"rotation": null}, "Cursor": {}}})");
    const Transform* t = entity.GetComponent<Transform>();
    EXPECT_EQ(t->rotation, 0.0f);
    EXPECT_EQ(t->position, Vec2f(0, 0));
    EXPECT_EQ(t->size, Vec2f(1, 1));
}

TEST(EntityJson, BrokenEntitiesRaiseTheirErrors)
{
    // An array is not an entity at all, hence a type_error. The components key is required and
    // raises out_of_range when absent, unlike name, which may be left out. A wrong type deep
    // inside a component also reaches the caller as a type_error.
    EXPECT_THROW(ReadEntity("[1, 2]"), Json::type_error);
    EXPECT_THROW(ReadEntity(R"({"name": "NoComponents"})"), Json::out_of_range);
    EXPECT_THROW(ReadEntity(R"({"components": {"Transform": {"pos": "here"}}})"), Json::type_error);
    try
    {
        // The misspelling is deliberate. The exception is caught by hand instead of with
        // EXPECT_THROW because its message must contain the unknown name.
        ReadEntity(R"({"components": {"Transfrom": {}}})");
        FAIL() << "an unknown component name must fail the read";
    }
    catch (const UnknownComponent& e)
    {
        EXPECT_NE(std::string(e.what()).find("Transfrom"), std::string::npos);
    }
}

TEST(EntityJson, RegistryReachesEveryTypeByItsName)
{
    for (std::string_view name : ComponentNames)
    {
        const auto made = MakeComponent(name);
        ASSERT_NE(made, nullptr) << name;
        // Writes a default and rebuilds it under the same name; the variant that comes back must
        // hold the type that the name stands for.
        const ComponentVariant built = ConstructComponent(name, WriteComponent(name, *made));
        EXPECT_EQ(ComponentName(built), name);
        // The written variant is an object whose first key is the type name, the same shape as an
        // entry under components.
        EXPECT_EQ(WriteComponentVariant(built).begin().key(), name);
    }
    EXPECT_THROW(MakeComponent("Nothing"), UnknownComponent);
}

TEST(EntityJson, AFileWithoutANameIsNamedAfterItsStem)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(TestEnv().root + "/Foo.json") << R"({"name": "", "components": {}})";
    EXPECT_EQ(Entity(TestEnv().root + "/Foo.json").name, "Foo");
}
