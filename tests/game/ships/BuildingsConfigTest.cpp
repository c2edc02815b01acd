/*
 * Checks how the building settings travel between Configs/Buildings.json and the global variables
 * bound to it. LoadConfig reads the file into the variables and writes the complete set back, so
 * each test looks at both sides. The fixture removes the file around every test and restores the
 * variables, which keeps one test's values out of the next.
 */
#include "game/ships/BuildingsConfig.h"

#include "ecs/serialization/JsonFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace
{
// The bound variables are process-wide: every test puts them back.
class BuildingsConfigTest : public ::testing::Test
{
protected:
    // Each test starts without a file, so what it loads is either the defaults or what it wrote
    // itself.
    void SetUp() override { std::filesystem::remove(BuildingsConfig().path); }
    void TearDown() override
    {
        buildingCosts = savedCosts;
        buildingHealth = savedHealth;
        buildingWeight = savedWeight;
        explodeLayers = savedLayers;
        explodeChunks = savedChunks;
        explodeLifetime = savedLifetime;
        explodeMaxVelocity = savedMaxVelocity;
        boostEnergyCost = savedBoostCost;
        std::filesystem::remove(BuildingsConfig().path);
    }

    // These copies are taken when the fixture is constructed, before SetUp and the test body, so
    // they hold the values from before any load in the test.
    BuildingTypeMap savedCosts = buildingCosts;
    BuildingTypeMap savedHealth = buildingHealth;
    BuildingTypeMap savedWeight = buildingWeight;
    std::int32_t savedLayers = explodeLayers;
    std::int32_t savedChunks = explodeChunks;
    float savedLifetime = explodeLifetime;
    float savedMaxVelocity = explodeMaxVelocity;
    std::int32_t savedBoostCost = boostEnergyCost;
};
}

TEST_F(BuildingsConfigTest, MissingFileIsCreatedWithEveryDefaultInKeyOrder)
{
    LoadConfig(BuildingsConfig());

    const Json file = ReadJsonFile("Configs/Buildings.json");
    const Json expected = Json::parse(R"({
        "Building Costs": {"GeneratorTile": 5.0, "ShieldingTile": 5.0, "CargoTile": 10.0, "AttachmentPort": 40.0,
                           "ControlRoom": 100.0, "BoostTile": 5.0, "AsteroidTile": 200.0},
        "Building Health": {"GeneratorTile": 5.0, "ShieldingTile": 35.0, "CargoTile": 5.0, "AttachmentPort": 10.0,
                            "ControlRoom": 100.0, "BoostTile": 5.0, "AsteroidTile": 100.0},
        "Building Weight": {"GeneratorTile": 1.0, "ShieldingTile": 1.0, "CargoTile": 1.0, "AttachmentPort": 1.0,
                            "ControlRoom": 1.0, "BoostTile": 1.0, "AsteroidTile": 1.0},
        "Explode Layers": 3,
        "Explode Chunks": 8,
        "Explode Lifetime": 1.0,
        "Explode MaxVelocity": 75.0,
        "Boost Energy Cost": 2
    })");
    // Comparing the text instead of the values makes key order and number form count: 5 in place
    // of 5.0 would fail.
    EXPECT_EQ(file.dump(), expected.dump());
}

TEST_F(BuildingsConfigTest, FileValuesReplaceDefaultsAndAreWrittenBackAsTheirType)
{
    WriteJsonFile("Configs/Buildings.json", Json::parse(R"({
        "Explode Chunks": 8.9,
        "Building Costs": {"ControlRoom": 250, "Bridge": 3, "ShieldingTile": 7}
    })"),
                  false);

    LoadConfig(BuildingsConfig());

    // The fraction is cut off, not rounded: 8.9 becomes 8.
    EXPECT_EQ(explodeChunks, 8);
    // The whole map is replaced; an unknown name counts as CargoTile.
    EXPECT_EQ(buildingCosts, (BuildingTypeMap{{BuildingType::ShieldingTile, 7.0f},
                                              {BuildingType::CargoTile, 3.0f},
                                              {BuildingType::ControlRoom, 250.0f}}));
    // Kinds that the file leaves out have no cost afterwards; the defaults are not merged in.
    EXPECT_THROW((void)buildingCosts.at(BuildingType::GeneratorTile), std::out_of_range);

    const Json file = ReadJsonFile("Configs/Buildings.json");
    // Keys already in the file keep their place, and the missing ones are added to reach all eight
    // settings.
    EXPECT_EQ(file.begin().key(), "Explode Chunks");
    EXPECT_EQ(file["Explode Chunks"], Json(8));
    EXPECT_TRUE(file["Explode Chunks"].is_number_integer());
    // The map is written in enum order, so ShieldingTile (1) comes before ControlRoom (4) although
    // the file had them the other way round. The unknown name is gone, replaced by the kind it was
    // read as.
    EXPECT_EQ(file["Building Costs"].dump(), R"({"ShieldingTile":7.0,"CargoTile":3.0,"ControlRoom":250.0})");
    EXPECT_EQ(file.size(), 8u);
}

TEST_F(BuildingsConfigTest, AMapOfTheWrongShapeKeepsItsDefault)
{
    const auto health = buildingHealth;
    // One text has an array where an object belongs, the other a word where a number belongs. Both
    // must leave the map untouched, without a partly read result.
    for (const char* text : {R"({"Building Health": [1, 2]})", R"({"Building Health": {"CargoTile": "many"}})"})
    {
        WriteJsonFile("Configs/Buildings.json", Json::parse(text), false);
        EXPECT_NO_THROW(LoadConfig(BuildingsConfig())) << text;
        EXPECT_EQ(buildingHealth, health) << text;
    }
}
