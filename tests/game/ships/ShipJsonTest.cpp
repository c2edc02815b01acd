/*
 * Pins down how ships, tiles and turrets are written to JSON and read back: key order, defaults,
 * units, errors and the round trip. Reading merges into an existing object, so several tests fill
 * a ship or tile first and then check what a partial record leaves alone. Two process-wide values
 * take part besides the ship itself: the turret definitions, which saved turrets refer to by name,
 * and optionPicked, which is saved inside the augments record. The fixture sets up the first and
 * restores the second around each test. The last test leaves JSON aside and checks that copying an
 * entity copies its turrets.
 */
#include "game/CampaignState.h"
#include "game/ships/Ship.h"
#include "support/JsonContract.h"

#include "ecs/Entity.h"
#include "engine/GameFlow.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace
{
// Ships written here mention the turret "Test Gun"; the list is process-wide.
class ShipJson : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto gun = std::make_unique<TurretDefinition>();
        gun->name = "Test Gun";
        gun->cooldownTimer = 2.0f;
        gun->burstShots = 3;
        turretDefinitions.push_back(std::move(gun));
    }
    void TearDown() override
    {
        // The list owns the definitions, so pointers to them die here. The ships and tiles of a
        // test are locals of its body and are already gone by now.
        turretDefinitions.clear();
        optionPicked = savedOptionPicked;
    }

    // Taken while the fixture is constructed, before the test body can change the global either
    // directly or by reading a ship.
    bool savedOptionPicked = optionPicked;
};
}

TEST_F(ShipJson, DefaultShipWritesEveryKeyInOrder)
{
    // The ship below is left at its defaults, so the true expected under "augments" can come only
    // from this global.
    optionPicked = true;
    const Ship ship;
    const Json j = ship;

    EXPECT_EQ(Keys(j), (std::vector<std::string>{"forwardRotation", "destroyed", "boostTimer", "engineBooster",
                                                 "thrusterSound", "buildings", "immortal", "thrusterForce",
                                                 "rotationalThrusterForce", "spriteSheet", "augments"}));
    EXPECT_EQ(j["forwardRotation"], Json(0.0f));
    EXPECT_EQ(j["destroyed"], Json(false));
    EXPECT_EQ(j["boostTimer"], Json(0.0f));
    EXPECT_EQ(j["engineBooster"], Json(ParticleEmitter{}));
    // Comparing the dumped text checks the order of the keys as well as their values.
    EXPECT_EQ(j["thrusterSound"].dump(),
              R"({"filepath":"Audio/SFX/Ship_Thruster.mp3","groupName":"SfxGroup","stream":true,"looping":true,)"
              R"("maxVolume":0.5})");
    EXPECT_EQ(j["buildings"], Json::array());
    EXPECT_EQ(j["immortal"], Json(false));
    EXPECT_EQ(j["thrusterForce"], Json(200.0f));
    EXPECT_EQ(j["rotationalThrusterForce"], Json(200.0f));
    EXPECT_EQ(j["spriteSheet"], Json(Sprite{}));
    EXPECT_EQ(j["augments"]["options"], Json::array());
    EXPECT_EQ(j["augments"]["optionPicked"], Json(true));
}

TEST_F(ShipJson, FullShipReadsAndWritesBackIdentically)
{
    // Angles are saved in degrees and held in radians, so 90.0 must read as pi / 2. The tiles are
    // listed by x and then y, the order the writer uses, because the result is compared as text.
    // "engineBooster" and "spriteSheet" are left out and keep their defaults.
    const Json saved = Json::parse(R"({
        "forwardRotation": 90.0,
        "destroyed": true,
        "boostTimer": -10000.0,
        "thrusterSound": {"filepath": "Audio/SFX/Ship_Thruster.mp3", "groupName": "SfxGroup", "stream": true,
                          "looping": true, "maxVolume": 0.5},
        "buildings": [
            [[-1, 0], {"type": "AttachmentPort", "health": 7.5,
                       "turret": {"name": "Test Gun", "timeUntilNext": 0.25, "burstShotsLeft": 1, "rotation": 45.0,
                                  "disabled": true}}],
            [[0, -1], {"type": "BoostTile", "health": 5.0, "turret": null}],
            [[0, 0], {"type": "ControlRoom", "health": 100.0, "turret": null}],
            [[2, 3], {"type": "CargoTile", "health": 2.5, "turret": null}]
        ],
        "immortal": true,
        "thrusterForce": 350.0,
        "rotationalThrusterForce": 0.5,
        "augments": {"levels": [["Power Output", 1], ["Boost Cooldown", 1]], "options": ["Thruster Multiplier"],
                     "optionPicked": false}
    })");

    Ship ship;
    from_json(saved, ship);

    EXPECT_NEAR(ship.forwardRotation, std::numbers::pi_v<float> / 2, 1e-6);
    ASSERT_EQ(ship.buildings.size(), 4u);
    const Building& port = ship.buildings.at({-1, 0});
    ASSERT_NE(port.turret, nullptr);
    // The saved name is resolved to the shared definition itself, not to a copy of it.
    EXPECT_EQ(port.turret->definition, turretDefinitions[0].get());
    EXPECT_EQ(port.turret->timeUntilNext, 0.25f);
    EXPECT_EQ(port.turret->burstShotsLeft, 1);
    EXPECT_EQ(ship.buildings.at({0, 0}).turret, nullptr);
    // Reading a ship also sets the process-wide flag, which is why the fixture has to restore it.
    EXPECT_FALSE(optionPicked);
    EXPECT_EQ(ship.augments.LevelOf(AugmentType::PowerOutput), 1);
    EXPECT_FLOAT_EQ(ship.augments.Value(AugmentType::PowerOutput), 2.0f);

    const Json written = ship;
    // Every key but the two records owned elsewhere, compared in written order.
    Json mine = written;
    mine.erase("engineBooster");
    mine.erase("spriteSheet");
    Json expected = saved;
    // The input names only the two augments at level 1, but the writer lists all ten, with zeros,
    // in its own fixed order. The expected text is widened to match.
    expected["augments"]["levels"] = Json::parse(R"([["Projectile Damage Multiplier", 0],
        ["Projectile Speed Multiplier", 0], ["Turret Fire Rate Multiplier", 0], ["Thruster Multiplier", 0],
        ["Rotational Thruster Multiplier", 0], ["Boost Factor", 0], ["Boost Duration Factor", 0],
        ["Boost Cooldown", 1], ["Tile Health Multiplier", 0], ["Power Output", 1]])");
    EXPECT_EQ(mine.dump(), expected.dump());

    // The second trip uses the full output, so it also covers the two records erased from the text
    // comparison.
    Ship again;
    from_json(written, again);
    EXPECT_EQ(Json(again), written);
}

// An absent key leaves its field as it was, down to whole containers such as the tiles and the
// augment levels. Health within a tile record is different: leaving it out resets it, as the tile
// turret test shows.
TEST_F(ShipJson, MissingKeysKeepTheCurrentValues)
{
    Ship ship;
    ship.thrusterForce = 123.0f;
    ship.boostTimer = 4.0f;
    ship.buildings[{0, 0}].type = BuildingType::ControlRoom;
    ship.augments.levels[AugmentType::BoostFactor] = 1;

    from_json(Json::parse(R"({"immortal": true})"), ship);

    EXPECT_TRUE(ship.immortal);
    EXPECT_EQ(ship.thrusterForce, 123.0f);
    EXPECT_EQ(ship.boostTimer, 4.0f);
    EXPECT_EQ(ship.buildings.size(), 1u);
    EXPECT_EQ(ship.augments.LevelOf(AugmentType::BoostFactor), 1);
}

TEST_F(ShipJson, KeysOfTheWrongTypeThrow)
{
    // The types are strict: the number 1 does not pass for a bool. The fourth text is a tile entry
    // that has its cell but no tile record.
    for (const char* text : {
             R"({"destroyed": 1})",
             R"({"thrusterForce": "fast"})",
             R"({"buildings": {"0": {}}})",
             R"({"buildings": [[[0, 0]]]})",
             R"({"buildings": [[[0, 0], {"health": "full"}]]})",
             R"({"augments": {"options": "Power Output"}})",
         })
    {
        // A fresh ship for each text keeps anything a failed read left behind out of the next
        // case.
        Ship ship;
        EXPECT_ANY_THROW(from_json(Json::parse(text), ship)) << text;
    }
}

TEST_F(ShipJson, TilesAreWrittenInCoordinateOrder)
{
    Ship ship;
    // Inserted out of order on purpose. The two cells with x = -2 show that y breaks ties, with -5
    // before 5.
    for (const Vec2i cell : {Vec2i{1, 0}, Vec2i{-2, 5}, Vec2i{0, 0}, Vec2i{-2, -5}, Vec2i{0, -1}})
        ship.buildings[cell].type = BuildingType::ShieldingTile;

    const Json written = ship;
    std::vector<Vec2i> order;
    for (const Json& pair : written["buildings"])
        order.push_back(pair[0].get<Vec2i>());
    EXPECT_EQ(order, (std::vector<Vec2i>{{-2, -5}, {-2, 5}, {0, -1}, {0, 0}, {1, 0}}));
}

TEST_F(ShipJson, TileReadsItsKindsMaximumHealthWhenNoneIsGiven)
{
    // Health that is given is taken as it stands: 0 is not treated as missing, and 500 is not cut
    // down to the cargo maximum of 5. An unknown type name falls back to CargoTile, while a
    // missing type leaves the default GeneratorTile. Either way the maximum is that of the
    // resulting type.
    const struct
    {
        const char* text;
        BuildingType type;
        float health;
    } cases[] = {
        {R"({"type": "ShieldingTile"})", BuildingType::ShieldingTile, 35.0f},
        {R"({"type": "ControlRoom", "health": 0})", BuildingType::ControlRoom, 0.0f},
        {R"({"type": "CargoTile", "health": 500})", BuildingType::CargoTile, 500.0f},
        {R"({"type": "Bridge"})", BuildingType::CargoTile, 5.0f},
        {R"({})", BuildingType::GeneratorTile, 5.0f},
    };
    for (const auto& c : cases)
    {
        const Building tile = Json::parse(c.text).get<Building>();
        EXPECT_EQ(tile.type, c.type) << c.text;
        EXPECT_EQ(tile.health, c.health) << c.text;
        EXPECT_EQ(tile.damageFrame, Building::NoDamageFrame) << c.text;
        EXPECT_EQ(tile.turret, nullptr) << c.text;
    }
}

TEST_F(ShipJson, TileTurretKeyRemovesKeepsOrReadsTheTurret)
{
    Building tile;
    tile.type = BuildingType::AttachmentPort;
    tile.turret = std::make_unique<TurretInstance>();
    tile.turret->rotation = 1.0f;

    from_json(Json::parse(R"({"health": 3})"), tile);
    ASSERT_NE(tile.turret, nullptr);
    EXPECT_EQ(tile.turret->rotation, 1.0f);

    // A bare string is a short form that names only the definition. The turret already on the tile
    // is reused, so its rotation of 1 survives.
    from_json(Json::parse(R"({"turret": "Test Gun"})"), tile);
    ASSERT_NE(tile.turret, nullptr);
    EXPECT_EQ(tile.turret->definition, turretDefinitions[0].get());
    EXPECT_EQ(tile.turret->rotation, 1.0f);
    EXPECT_EQ(tile.health, 10.0f) << "no health key means full health, even over a damaged tile";

    from_json(Json::parse(R"({"turret": null, "health": 3})"), tile);
    EXPECT_EQ(tile.turret, nullptr);
    EXPECT_EQ(Json(tile).dump(), R"({"type":"AttachmentPort","health":3.0,"turret":null})");
}

TEST_F(ShipJson, CopiedShipOwnsItsOwnTurrets)
{
    Entity original;
    Ship& ship = original.AddComponent(Ship{});
    ship.buildings[{0, 0}].turret = std::make_unique<TurretInstance>();

    Entity copy = original;
    Ship& copied = *copy.GetComponent<Ship>();
    copied.buildings.at({0, 0}).turret->rotation = 2.0f;

    // This compares the addresses held by the two pointers, so it fails if both ships share one
    // turret.
    ASSERT_NE(copied.buildings.at({0, 0}).turret, ship.buildings.at({0, 0}).turret);
    EXPECT_EQ(ship.buildings.at({0, 0}).turret->rotation, 0.0f);
}
