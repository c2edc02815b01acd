#include "physics/CircleCollider.h"
#include "physics/Physics.h"
#include "physics/PhysicsAdvanced.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The contract every component's JSON keeps: the defaults write exactly `defaults`, a full
// object reads and writes back unchanged, a missing key keeps its default while the others
// still read, and a key of the wrong type is a type error.
template <typename T>
void ExpectJsonContract(const std::string& defaults, const std::string& full)
{
    SCOPED_TRACE(full);
    EXPECT_EQ(Json(T{}).dump(), defaults);
    EXPECT_EQ(Json(Json::object().get<T>()).dump(), defaults);
    const Json fullJson = Json::parse(full);
    const Json defaultJson = Json::parse(defaults);
    EXPECT_EQ(Json(fullJson.get<T>()).dump(), full);
    for (const auto& item : fullJson.items())
    {
        Json partial = fullJson;
        partial.erase(item.key());
        Json expected = fullJson;
        expected[item.key()] = defaultJson.at(item.key());
        EXPECT_EQ(Json(partial.get<T>()).dump(), expected.dump()) << "without " << item.key();

        // Texture references are lenient by design: anything unreadable keeps the texture.
        if (item.value().is_object() && item.value().contains("filename"))
            continue;
        Json wrong = fullJson;
        wrong[item.key()] = item.value().is_string() ? Json(5) : Json("wrong");
        EXPECT_THROW(wrong.get<T>(), Json::type_error) << item.key();
    }
}
}

TEST(PhysicsJson, EachTypeKeepsTheComponentJsonContract)
{
    ExpectJsonContract<Physics>(R"({"velocity":[0.0,0.0]})", R"({"velocity":[2.5,-4.0]})");
    ExpectJsonContract<PhysicsAdvanced>(
        R"({"velocity":[0.0,0.0],"acceleration":[0.0,0.0],"rotationalVelocity":0.0,"rotationalAcceleration":0.0})",
        R"({"velocity":[1.0,2.0],"acceleration":[-3.0,4.5],"rotationalVelocity":90.0,"rotationalAcceleration":-45.0})");
    ExpectJsonContract<CircleCollider>(R"({"offsetPosition":[0.0,0.0],"radius":0.0})",
                                       R"({"offsetPosition":[0.5,-1.0],"radius":3.0})");
}

TEST(PhysicsJson, KeysLandInTheirFieldsWithSpinInRadians)
{
    const auto physics = Json::parse(R"({"velocity": [2.5, -4]})").get<Physics>();
    EXPECT_EQ(physics.velocity, Vec2f(2.5f, -4.0f));

    const auto advanced = Json::parse(R"({"velocity": [1, 2], "acceleration": [-3, 4.5],
        "rotationalVelocity": 90, "rotationalAcceleration": -45})")
                              .get<PhysicsAdvanced>();
    EXPECT_EQ(advanced.velocity, Vec2f(1, 2));
    EXPECT_EQ(advanced.acceleration, Vec2f(-3, 4.5f));
    EXPECT_FLOAT_EQ(advanced.rotationalVelocity, 1.5707964f);
    EXPECT_FLOAT_EQ(advanced.rotationalAcceleration, -0.7853982f);

    const auto collider = Json::parse(R"({"offsetPosition": [0.5, -1], "radius": 3})").get<CircleCollider>();
    EXPECT_EQ(collider.offsetPosition, Vec2f(0.5f, -1.0f));
    EXPECT_EQ(collider.radius, 3.0f);
}

TEST(PhysicsJson, NullSpinReadsAsZero)
{
    PhysicsAdvanced spinning;
    spinning.rotationalVelocity = 2.0f;
    spinning.rotationalAcceleration = 3.0f;
    from_json(Json::parse(R"({"rotationalVelocity": null, "rotationalAcceleration": null})"), spinning);
    EXPECT_EQ(spinning.rotationalVelocity, 0.0f);
    EXPECT_EQ(spinning.rotationalAcceleration, 0.0f);
}
