/*
 * Pins down the JSON form of the projectile, spawner and homing components, and how they behave
 * when read or copied. Default values are compared as exact text, other values by a round trip
 * through the component and back.
 */
#include "game/ships/turrets/Homing.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileSpawner.h"

#include "ecs/Entity.h"

#include <gtest/gtest.h>

TEST(ProjectileJson, DefaultsRoundTripAndMissingKeysKeepValues)
{
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(Json(Projectile{}).dump(), R"({"speed":100.0,"damage":1.0,"lifeTime":2.0})");
    EXPECT_EQ(Json(ProjectileSpawner{}).dump(),
              R"({"cooldownTimer":1.0,"pointsPerSec":2.0,"projectiles":[],"spawnSpeedIncrease":0.0,"levelUp":0.0})");
    EXPECT_EQ(Json(Homing{}).dump(), "{}");

    // The numbers differ from the defaults, so an unread key would show, and floats hold them
    // exactly, so the round trip compares equal.
    const Json projectile = Json::parse(R"({"speed":1600.0,"damage":0.25,"lifeTime":0.5})");
    EXPECT_EQ(Json(projectile.get<Projectile>()), projectile);
    const Json spawner = Json::parse(
        R"({"cooldownTimer":0.5,"pointsPerSec":8.0,"projectiles":["Rock","Mine"],"spawnSpeedIncrease":0.25,"levelUp":-1.0})");
    EXPECT_EQ(Json(spawner.get<ProjectileSpawner>()), spawner);

    Projectile partial;
    partial.damage = 7.0f;
    // Reads into an existing object: the missing damage keeps its 7 instead of falling back to the
    // default 1.
    from_json(Json::parse(R"({"speed": 5})"), partial);
    EXPECT_EQ(partial.speed, 5.0f);
    EXPECT_EQ(partial.damage, 7.0f);
    EXPECT_EQ(partial.lifeTime, 2.0f);

    // A key of the wrong type is an error, unlike a missing one.
    EXPECT_THROW((void)Json::parse(R"({"damage": "lots"})").get<Projectile>(), Json::type_error);
    EXPECT_THROW((void)Json::parse(R"({"projectiles": "Rock"})").get<ProjectileSpawner>(), Json::type_error);
}

TEST(ProjectileJson, HomingIgnoresWhatItReads)
{
    Homing homing;
    homing.hasTarget = true;
    // Both keys disagree with what the component holds, so reading either would be noticed.
    from_json(Json::parse(R"({"hasTarget": false, "thrustFactor": 9})"), homing);
    EXPECT_TRUE(homing.hasTarget);
    EXPECT_EQ(homing.thrustFactor, 1.0f);
    EXPECT_FLOAT_EQ(homing.turnFactor, 1.0471976f);
    EXPECT_FLOAT_EQ(homing.snapTolerance, 0.6f);
}

TEST(ProjectileJson, CopiedProjectileKeepsItsValuesAndOwner)
{
    Entity shooter;
    Entity bullet;
    Projectile& original = bullet.AddComponent(Projectile{});
    original.owner = &shooter;
    original.damage = 3.0f;

    // Entities copy their components by value; the hit lock must not stop that.
    const Entity copy = bullet;
    const Projectile* copied = copy.GetComponent<Projectile>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->owner, &shooter);
    EXPECT_EQ(copied->damage, 3.0f);
    // The owner has no key in the JSON, which is why it is compared separately above.
    EXPECT_EQ(Json(*copied), Json(original));
}
