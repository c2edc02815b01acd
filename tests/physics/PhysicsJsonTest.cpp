/*
 * Pins down the JSON form of three physics components. The contract test works on whole objects,
 * and the others on the meaning of single keys. Spin is written in degrees in JSON but held in
 * radians in memory, and a null spin becomes zero.
 */
#include "physics/CircleCollider.h"
#include "physics/Physics.h"
#include "physics/PhysicsAdvanced.h"
#include "support/JsonContract.h"

#include <gtest/gtest.h>

#include <string>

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
    // 90 degrees is π / 2 and -45 degrees is -π / 4.
    EXPECT_FLOAT_EQ(advanced.rotationalVelocity, 1.5707964f);
    EXPECT_FLOAT_EQ(advanced.rotationalAcceleration, -0.7853982f);

    const auto collider = Json::parse(R"({"offsetPosition": [0.5, -1], "radius": 3})").get<CircleCollider>();
    EXPECT_EQ(collider.offsetPosition, Vec2f(0.5f, -1.0f));
    EXPECT_EQ(collider.radius, 3.0f);
}

TEST(PhysicsJson, NullSpinReadsAsZero)
{
    PhysicsAdvanced spinning;
    // from_json is called on an object that already spins, since get would start from a fresh one
    // whose zeros could not show whether null was written or skipped.
    spinning.rotationalVelocity = 2.0f;
    spinning.rotationalAcceleration = 3.0f;
    from_json(Json::parse(R"({"rotationalVelocity": null, "rotationalAcceleration": null})"), spinning);
    EXPECT_EQ(spinning.rotationalVelocity, 0.0f);
    EXPECT_EQ(spinning.rotationalAcceleration, 0.0f);
}
