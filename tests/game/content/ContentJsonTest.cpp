/*
 * Pins the JSON form of the small content components. Those with data are checked through
 * ExpectJsonContract with two documents that differ in every value, so a key that is ignored or
 * mixed up has nowhere to hide. Marker components carry no data and are only read and written
 * back.
 */
#include "support/JsonContract.h"

#include "game/content/Asteroid.h"
#include "game/content/AsteroidSpawner.h"
#include "game/content/Mine.h"
#include "game/content/Spawner.h"
#include "game/content/SpawningProperties.h"
#include "game/content/Wind.h"

#include <numbers>

TEST(SpawningPropertiesJson, ReadsAndWritesItsKeysWithTheSpreadInDegrees)
{
    ExpectJsonContract<SpawningProperties>(
        Json::parse(
            R"({"minimumDistanceFromPlayer": 3000.0, "maximumDistanceFromPlayer": 3000.0, "spawnSpread": 15.0})"),
        Json::parse(
            R"({"minimumDistanceFromPlayer": 1200.5, "maximumDistanceFromPlayer": 4000.0, "spawnSpread": 90.0})"));
}

TEST(SpawningPropertiesJson, SpreadIsHeldInRadiansAndNullReadsAsZero)
{
    SpawningProperties properties;
    // A fresh object already holds 15 degrees as about 0.262 radians; the conversion is not left
    // to the reading code.
    EXPECT_NEAR(properties.spawnSpread, 15 * std::numbers::pi_v<float> / 180, 1e-6);

    from_json(Json::parse(R"({"spawnSpread": 180})"), properties);
    EXPECT_NEAR(properties.spawnSpread, std::numbers::pi_v<float>, 1e-6);
    // The same object still holds pi from the read before, so the zero below shows that null sets
    // the value, unlike a missing key, which would leave pi in place.
    from_json(Json::parse(R"({"spawnSpread": null})"), properties);
    EXPECT_EQ(properties.spawnSpread, 0.0f);
}

TEST(SpawnerJson, ReadsAndWritesItsKeysWithCountsAsIntegers)
{
    // One list names MineSmall twice, with another name between, so order and duplicates both
    // matter.
    ExpectJsonContract<Spawner>(
        Json::parse(R"({"spawnCount": -1, "spawnRate": 1.0, "spawnAtPosition": false, "destroyAfterSpawn": true,
                        "archetypes": []})"),
        Json::parse(R"({"spawnCount": 3, "spawnRate": 0.25, "spawnAtPosition": true, "destroyAfterSpawn": false,
                        "archetypes": ["MineSmall", "EnemyShip_Scout", "MineSmall"]})"));
}

TEST(MineJson, ReadsAndWritesItsKeys)
{
    ExpectJsonContract<Mine>(
        Json::parse(R"({"triggerRadius": 0.0, "timer": 0.0, "damage": 0.0, "explosionRadius": 0.0})"),
        Json::parse(R"({"triggerRadius": 150.0, "timer": 1.5, "damage": 40.0, "explosionRadius": 300.0})"));
}

TEST(MarkerComponentsJson, WriteAnEmptyObjectAndIgnoreWhatTheyRead)
{
    // A number, a string and a list, so that neither the keys nor the kinds of value cause an
    // error or turn up in the output.
    const Json anything = Json::parse(R"({"speed": 12, "name": "x", "list": [1, 2]})");
    ExpectSameJson(ReadThenWrite<Asteroid>({anything}), Json::object());
    ExpectSameJson(ReadThenWrite<AsteroidSpawner>({anything}), Json::object());
    ExpectSameJson(ReadThenWrite<Wind>({anything}), Json::object());
}
