/*
 * Checks the shared JSON form of the two hazard fields with typed tests, each run once for
 * AsteroidField and once for MineField. The fixture puts a single turret definition, "Rocks", into
 * the global list; a spawner given by name is looked up there and takes its starting values from
 * it. Rotation is in degrees in the JSON and in radians in memory.
 */
#include "game/content/AsteroidField.h"
#include "game/content/MineField.h"

#include "game/ships/turrets/TurretDefinitions.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
// Both fields share one JSON form. The definition list is process-wide: every test
// empties it again.
template <typename Field>
class HazardFieldJson : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto rocks = std::make_unique<TurretDefinition>();
        rocks->name = "Rocks";
        rocks->cooldownTimer = 3.0f;
        rocks->burstShots = 2;
        turretDefinitions.push_back(std::move(rocks));
    }
    void TearDown() override { turretDefinitions.clear(); }
};

using FieldTypes = ::testing::Types<AsteroidField, MineField>;
TYPED_TEST_SUITE(HazardFieldJson, FieldTypes);
}

TYPED_TEST(HazardFieldJson, DefaultsWriteDensitySpeedAndANewTurret)
{
    // Compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(Json(TypeParam{}).dump(),
              R"({"projectileDensity":2500.0,"speed":400.0,)"
              R"("spawner":{"name":"","timeUntilNext":-1.0,"burstShotsLeft":-1,"rotation":0.0,"disabled":false}})");
}

TYPED_TEST(HazardFieldJson, ReadsTheSpawnerByNameOrAsAFullInstance)
{
    const TypeParam byName = Json::parse(R"({"projectileDensity": 4000, "spawner": "Rocks"})").get<TypeParam>();
    EXPECT_EQ(byName.density, 4000.0f);
    EXPECT_EQ(byName.speed, 400.0f);
    EXPECT_EQ(byName.turret.definition, turretDefinitions[0].get());
    EXPECT_EQ(byName.turret.timeUntilNext, 3.0f);
    // A bare name starts the turret from its definition: the full cooldown of 3.0 to wait, and 2
    // burst shots less one.
    EXPECT_EQ(byName.turret.burstShotsLeft, 1);

    const Json full = Json::parse(R"({"projectileDensity":1000.0,"speed":250.0,)"
                                  R"("spawner":{"name":"Rocks","timeUntilNext":0.5,"burstShotsLeft":0,)"
                                  R"("rotation":180.0,"disabled":true}})");
    const TypeParam field = full.get<TypeParam>();
    EXPECT_NEAR(field.turret.rotation, std::numbers::pi_v<float>, 1e-6);
    EXPECT_TRUE(field.turret.disabled);
    const Json written = field;
    EXPECT_NEAR(written["spawner"]["rotation"].get<float>(), 180.0f, 1e-4);
    // Rotation passes through radians and back and may pick up a rounding error, so it is compared
    // with a tolerance above and removed from both sides before the exact comparison.
    Json rest = written;
    rest["spawner"].erase("rotation");
    Json expected = full;
    expected["spawner"].erase("rotation");
    EXPECT_EQ(rest.dump(), expected.dump());
}

TYPED_TEST(HazardFieldJson, MissingKeysKeepValuesAndWrongTypesThrow)
{
    TypeParam field;
    field.speed = 900.0f;
    field.turret.rotation = 1.0f;
    // Read over an existing field, not through get, which begins with a fresh one and could not
    // show that earlier values survive.
    from_json(Json::parse(R"({"spawner": {"disabled": true}})"), field);
    EXPECT_EQ(field.speed, 900.0f);
    EXPECT_EQ(field.turret.rotation, 1.0f);
    EXPECT_TRUE(field.turret.disabled);

    for (const char* text : {R"({"speed": "fast"})", R"({"spawner": 3})", R"({"spawner": {"name": 3}})"})
        EXPECT_THROW((void)Json::parse(text).get<TypeParam>(), Json::type_error) << text;
}
