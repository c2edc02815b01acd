/*
 * Pins down the JSON form of turret definitions and turret instances, and how an instance finds
 * its definition by name in the process-wide list turretDefinitions. Definitions are reached
 * through raw pointers into that list, so the tests watch addresses as well as values. Reading an
 * instance looks its name up first and then applies the saved timing, which means the definitions
 * have to be in the list before instances are read.
 */
#include "game/ships/turrets/TurretDefinitions.h"
#include "game/ships/turrets/TurretInstance.h"

#include "ecs/serialization/JsonFiles.h"
#include "graphics/Texture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

namespace
{
// The definition list is process-wide: every test empties it again.
class TurretJson : public ::testing::Test
{
protected:
    // Destroys the definitions too, so a pointer returned by Add must not be used beyond its own
    // test.
    void TearDown() override { turretDefinitions.clear(); }

    // The list owns the definition through a unique_ptr, so the returned pointer stays valid when
    // later calls make the list grow.
    TurretDefinition* Add(const std::string& name, float cooldown, std::int32_t burstShots)
    {
        auto definition = std::make_unique<TurretDefinition>();
        definition->name = name;
        definition->cooldownTimer = cooldown;
        definition->burstShots = burstShots;
        turretDefinitions.push_back(std::move(definition));
        return turretDefinitions.back().get();
    }
};
}

TEST_F(TurretJson, DefaultDefinitionWritesEveryKeyInOrder)
{
    // Comparing the dumped text fixes the key order and the number format as well as the values.
    // The name is not part of the record, because in a definitions file it is the key the record
    // is stored under.
    EXPECT_EQ(Json(TurretDefinition{}).dump(),
              R"({"projectiles":[],"cooldownTimer":0.0,"spread":0.0,"projectilesPerShot":1,"separation":0.0,)"
              R"("collectiveSpread":0.0,"burstShots":0,"burstCooldownTimer":0.0,"horizontalSpread":0.0,)"
              R"("horizontalSeparation":0.0,"horizontalCollectiveSpread":0.0,"spawnOffset":[0.0,0.0],)"
              R"("canBuy":false,"cost":100.0,"energyCost":3,"renderer":null,)"
              R"("offsetTransform":{"pos":[0.0,0.0],"size":[1.0,1.0],"rotation":0.0}})");
}

TEST_F(TurretJson, DefinitionReadsAnglesInDegreesAndBothEntryForms)
{
    // Angles are given in degrees and held in radians: 10 becomes 0.1745 and 90 becomes π/2. An
    // explicit null reads as 0, while a key left out, such as cost, keeps its default of 100.
    const TurretDefinition definition = Json::parse(R"({
        "projectiles": ["BasicBullet", {"name": "HeavyBullet", "weight": 3, "damageMultiplier": 2.5}],
        "cooldownTimer": 1.5,
        "spread": 10,
        "projectilesPerShot": 3,
        "separation": 90,
        "collectiveSpread": null,
        "horizontalSeparation": 20,
        "spawnOffset": [0, 0.5],
        "canBuy": true,
        "energyCost": 4
    })")
                                            .get<TurretDefinition>();

    // Stops the test here on a wrong count, since the lines below index both entries. A bare
    // string stands for an entry whose weight and multipliers are all 1.
    ASSERT_EQ(definition.projectiles.size(), 2u);
    EXPECT_EQ(definition.projectiles[0].name, "BasicBullet");
    EXPECT_EQ(definition.projectiles[0].weight, 1.0f);
    EXPECT_EQ(definition.projectiles[0].damageMultiplier, 1.0f);
    EXPECT_EQ(definition.projectiles[1].name, "HeavyBullet");
    EXPECT_EQ(definition.projectiles[1].weight, 3.0f);
    EXPECT_EQ(definition.projectiles[1].damageMultiplier, 2.5f);
    EXPECT_EQ(definition.projectiles[1].speedMultiplier, 1.0f);
    EXPECT_EQ(definition.projectiles[1].lifeTimeMultiplier, 1.0f);
    EXPECT_NEAR(definition.spread, 0.17453292f, 1e-7);
    EXPECT_NEAR(definition.separation, std::numbers::pi_v<float> / 2, 1e-6);
    EXPECT_EQ(definition.collectiveSpread, 0.0f);
    EXPECT_EQ(definition.cost, 100.0f);
    EXPECT_FALSE(definition.renderer.has_value());
    EXPECT_FALSE(definition.scaleSidewaysBySize);

    // The way back turns radians into degrees again and spells the short string entry out as a
    // full object. The last comparison is exact, so a second trip through the struct must not
    // shift any number.
    const Json written = definition;
    EXPECT_NEAR(written["separation"].get<float>(), 90.0f, 1e-4);
    EXPECT_EQ(written["projectiles"][0].dump(),
              R"({"name":"BasicBullet","weight":1.0,"damageMultiplier":1.0,"speedMultiplier":1.0,)"
              R"("lifeTimeMultiplier":1.0})");
    EXPECT_EQ(Json(written.get<TurretDefinition>()), written);
}

TEST_F(TurretJson, DefinitionKeysOfTheWrongTypeThrow)
{
    // Each text breaks one key: a list given as a string, an entry that is neither string nor
    // object, a count and an angle given as words, and a vector given as a single number.
    for (const char* text : {R"({"projectiles": "BasicBullet"})", R"({"projectiles": [7]})",
                             R"({"burstShots": "three"})", R"({"spread": "wide"})", R"({"spawnOffset": 1})"})
        EXPECT_ANY_THROW((void)Json::parse(text).get<TurretDefinition>()) << text;
}

TEST_F(TurretJson, RendererIsASpriteATexturePathOrNull)
{
    // A texture path has to end up as a real texture object, so a game is started before the
    // renderer is read.
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    TurretDefinition definition = Json::parse(R"({"renderer": "Assets/Graphics/Demo/StationBeacon.png"})");
    ASSERT_TRUE(definition.renderer.has_value());
    ASSERT_NE(definition.renderer->texture, nullptr);
    EXPECT_EQ(definition.renderer->texture->filename, "Assets/Graphics/Demo/StationBeacon.png");

    const Json written = definition;
    EXPECT_EQ(written["renderer"]["texture"]["filename"], "Assets/Graphics/Demo/StationBeacon.png");
    EXPECT_EQ(Json(written.get<TurretDefinition>()), written);

    // Read over the definition that already has a renderer, so null must clear the old value and
    // not merely leave the field alone.
    from_json(Json::parse(R"({"renderer": null})"), definition);
    EXPECT_FALSE(definition.renderer.has_value());
}

TEST_F(TurretJson, NewInstanceWritesItsDefaults)
{
    EXPECT_EQ(Json(TurretInstance{}).dump(),
              R"({"name":"","timeUntilNext":-1.0,"burstShotsLeft":-1,"rotation":0.0,"disabled":false})");
}

TEST_F(TurretJson, FindTurretRestartsTimingOnlyWhenTheDefinitionChanges)
{
    TurretDefinition* gun = Add("Gun", 2.0f, 3);
    TurretDefinition* cannon = Add("Cannon", 5.0f, 0);

    TurretInstance turret;
    // Taking a new definition starts a full cooldown and leaves one shot fewer than the burst
    // holds: 3 gives 2 here, and the Cannon's 0 gives -1 further down.
    FindTurret(turret, "Gun");
    EXPECT_EQ(turret.definition, gun);
    EXPECT_EQ(turret.timeUntilNext, 2.0f);
    EXPECT_EQ(turret.burstShotsLeft, 2);

    // A value that differs from the cooldown, so a restart would show up as 2.0.
    turret.timeUntilNext = 0.5f;
    FindTurret(turret, "Gun");
    EXPECT_EQ(turret.timeUntilNext, 0.5f);

    // An unknown name is reported on standard output and changes nothing: the turret keeps its Gun
    // and its running timer.
    testing::internal::CaptureStdout();
    FindTurret(turret, "Laser");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Turret with name Laser not found"), std::string::npos) << out;
    EXPECT_EQ(turret.definition, gun);
    EXPECT_EQ(turret.timeUntilNext, 0.5f);

    FindTurret(turret, "Cannon");
    EXPECT_EQ(turret.definition, cannon);
    EXPECT_EQ(turret.timeUntilNext, 5.0f);
    EXPECT_EQ(turret.burstShotsLeft, -1);
}

TEST_F(TurretJson, InstanceReadsTheNameBeforeItsSavedTiming)
{
    const TurretDefinition* gun = Add("Gun", 2.0f, 3);

    // A plain string is accepted in place of an object and gives a turret with fresh timing.
    const TurretInstance bare = Json("Gun").get<TurretInstance>();
    EXPECT_EQ(bare.definition, gun);
    EXPECT_EQ(bare.timeUntilNext, 2.0f);

    const Json saved =
        Json::parse(R"({"name":"Gun","timeUntilNext":0.25,"burstShotsLeft":0,"rotation":-90.0,"disabled":true})");
    // Looking the name up sets the timing to 2.0 and 2, so the saved 0.25 and 0 survive only if
    // they are applied after it. The other way round, each load would restart the cooldown.
    const TurretInstance turret = saved.get<TurretInstance>();
    EXPECT_EQ(turret.definition, gun);
    EXPECT_EQ(turret.timeUntilNext, 0.25f);
    EXPECT_EQ(turret.burstShotsLeft, 0);
    EXPECT_NEAR(turret.rotation, -std::numbers::pi_v<float> / 2, 1e-6);
    EXPECT_TRUE(turret.disabled);
    EXPECT_NEAR(Json(turret)["rotation"].get<float>(), -90.0f, 1e-4);

    EXPECT_THROW((void)Json::parse(R"({"disabled": "no"})").get<TurretInstance>(), Json::type_error);
}

TEST_F(TurretJson, AnUnknownNameIsWrittenBackAsItWasAndComesBackWithItsDefinition)
{
    // A start without the definitions (Turrets.json missing or damaged) must not rename the
    // player's guns to nothing: the next start, with the file restored, finds them again.
    const Json saved = Json::parse(R"({"name":"Railgun","timeUntilNext":0.5,"burstShotsLeft":0,"rotation":0.0,)"
                                   R"("disabled":false})");
    testing::internal::CaptureStdout();
    // The output is captured just to keep it off the console. The instance must remember the name
    // it was given, since there is no definition to take it from when it is written.
    const TurretInstance orphan = saved.get<TurretInstance>();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(orphan.definition, nullptr);
    EXPECT_EQ(Json(orphan).dump(), saved.dump());

    const TurretDefinition* railgun = Add("Railgun", 2.0f, 1);
    const TurretInstance back = Json(orphan).get<TurretInstance>();
    EXPECT_EQ(back.definition, railgun);
    EXPECT_EQ(Json(back)["name"], "Railgun");
}

TEST_F(TurretJson, LoadingDefinitionsKeepsFileOrderAndTheAddressesOfKnownNames)
{
    // Gun is in the list before the load and second in the file. It keeps its slot and its
    // address, so turrets pointing at it stay valid, and Machine Gun is appended after it.
    TurretDefinition* gun = Add("Gun", 2.0f, 3);
    WriteJsonFile("TestTurrets.json", Json::parse(R"({
        "Machine Gun": {"cooldownTimer": 0.1, "canBuy": true},
        "Gun": {"cooldownTimer": 4}
    })"),
                  false);

    LoadTurretDefinitions("TestTurrets.json");
    // Removed before the first assertion, so a failure below leaves no file behind.
    std::filesystem::remove("TestTurrets.json");

    ASSERT_EQ(turretDefinitions.size(), 2u);
    EXPECT_EQ(turretDefinitions[0].get(), gun);
    EXPECT_EQ(gun->cooldownTimer, 4.0f);
    EXPECT_EQ(gun->burstShots, 0) << "a reload replaces the whole record";
    EXPECT_EQ(turretDefinitions[1]->name, "Machine Gun");
    EXPECT_TRUE(turretDefinitions[1]->canBuy);
    EXPECT_EQ(FindTurretDefinition("Machine Gun"), turretDefinitions[1].get());
    EXPECT_EQ(FindTurretDefinition("Laser"), nullptr);
}
