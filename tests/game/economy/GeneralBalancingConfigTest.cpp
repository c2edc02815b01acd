/*
 * Checks that LoadConfig binds the balancing file to global variables and leaves a complete file
 * on disk. Keys in the file set their variables, absent keys leave the defaults, and the file is
 * then written with the missing keys added. Since both the file and the variables outlive a test,
 * the fixture deletes the one and restores the other. The tests cover a missing file, a partial
 * one and entries of the wrong shape.
 */
#include "game/economy/GeneralBalancing.h"
#include "support/JsonContract.h"

#include "ecs/serialization/JsonFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
// The bound variables are process-wide: every test puts them back.
class GeneralBalancingConfigTest : public ::testing::Test
{
protected:
    // A file left over from an earlier run would win over the defaults, so each test starts
    // without one.
    void SetUp() override { std::filesystem::remove(GeneralBalancingConfig().path); }
    // Restores the variables saved below. A test whose file sets another bound key has to save and
    // restore that variable here too, or the value leaks into later tests.
    void TearDown() override
    {
        moneyPerCargo = savedMoneyPerCargo;
        difficultySpawnRateMod = savedSpawnRateMod;
        maximumLevel = savedMaximumLevel;
        startingMoney = savedStartingMoney;
        augmentTable = savedTable;
        std::filesystem::remove(GeneralBalancingConfig().path);
    }

    std::map<Difficulty, float> savedMoneyPerCargo = moneyPerCargo;
    std::map<Difficulty, float> savedSpawnRateMod = difficultySpawnRateMod;
    std::int32_t savedMaximumLevel = maximumLevel;
    float savedStartingMoney = startingMoney;
    AugmentTable savedTable = augmentTable;
};

// The order in which a newly created file lists its keys. The partial-file test also uses it to
// work out where missing keys are appended, so a new setting belongs here at its place in that
// order.
const std::vector<std::string> KeyOrder = {
    "Starting Money",
    "Starting Thrust",
    "Starting Rotational Thrust",
    "Money Per Cargo",
    "Difficulty Spawn Rate Mod",
    "Money Level Factor",
    "Money Level Scale",
    "Level Bonus Constant",
    "Refund Factor",
    "Destroy Payout Factor",
    "Drag Coefficient",
    "Ship Bounce",
    "End Point Distance",
    "Player Ship Archetype",
    "Maximum Level",
    "Augment Options",
    "Augments",
};
}

TEST_F(GeneralBalancingConfigTest, MissingFileIsCreatedWithEveryDefaultInKeyOrder)
{
    LoadConfig(GeneralBalancingConfig());

    const Json file = ReadJsonFile("Configs/GeneralBalancing.json");
    EXPECT_EQ(Keys(file), KeyOrder);
    EXPECT_EQ(file["Starting Money"], Json(10000.0f));
    // Maps keyed by an enum are written as lists of pairs, not as JSON objects. Comparing the
    // dumped text also fixes the order of the pairs and the float form, 50.0 rather than 50.
    EXPECT_EQ(file["Money Per Cargo"].dump(), R"([["Easy",50.0],["Normal",75.0],["Hard",100.0]])");
    EXPECT_EQ(file["Difficulty Spawn Rate Mod"].dump(), R"([["Easy",0.75],["Normal",1.0],["Hard",1.25]])");
    EXPECT_EQ(file["Player Ship Archetype"], "EmptyPlayerShip");
    EXPECT_EQ(file["Maximum Level"], Json(5));
    EXPECT_EQ(file["Augment Options"], Json(3));

    const Json& augments = file["Augments"];
    // Asserted, not expected, because the checks below index into the list as far as entry 7.
    ASSERT_EQ(augments.size(), 10u);
    std::vector<std::string> types;
    for (const Json& pair : augments)
    {
        types.push_back(pair[0].get<std::string>());
        EXPECT_EQ(pair[1]["levels"].size(), 2u) << pair[0];
    }
    EXPECT_EQ(types, (std::vector<std::string>{
                         "Projectile Damage Multiplier", "Projectile Speed Multiplier", "Turret Fire Rate Multiplier",
                         "Thruster Multiplier", "Rotational Thruster Multiplier", "Boost Factor",
                         "Boost Duration Factor", "Boost Cooldown", "Tile Health Multiplier", "Power Output"}));
    // Level 0 is the neutral record, a factor of 1.0 without texts or icons; level 1 is the first
    // real upgrade. The doubled percent sign is stored as it stands and becomes a single one when
    // the card text is made.
    EXPECT_EQ(augments[0][1].dump(),
              R"({"levels":[[0,{"value":1.0,"name":"","description":"","imagefilepath":"","imagefilepath_small":""}],)"
              R"([1,{"value":1.5,"name":"Damage  ","description":"+50%%",)"
              R"("imagefilepath":"Assets/Icon/Upgrades/ProjectileDamage_190x100.png",)"
              R"("imagefilepath_small":"Assets/Icon/Upgrades/ProjectileDamage_153x100.png"}]]})");
    // Positions 6 and 7 are Boost Duration Factor and Boost Cooldown, as the list of types above
    // establishes.
    EXPECT_EQ(augments[6][1]["levels"][0][1]["value"], Json(2.0f));
    EXPECT_EQ(augments[6][1]["levels"][1][1]["description"], "+3s per tile");
    EXPECT_EQ(augments[7][1]["levels"][0][1]["value"], Json(15.0f));
    EXPECT_EQ(augments[7][1]["levels"][1][1]["value"], Json(10.0f));

    // Written defaults read back to the same table.
    EXPECT_EQ(Json(augments.get<AugmentTable>()), augments);
}

TEST_F(GeneralBalancingConfigTest, PresentKeysWinAndMissingOnesAreAppendedInOrder)
{
    // The file mixes a plain override, a key the game does not bind, a difficulty it does not know
    // and an upgrade with one level more than the default.
    WriteJsonFile("Configs/GeneralBalancing.json", Json::parse(R"({
        "Maximum Level": 7,
        "Unused Setting": "kept",
        "Money Per Cargo": [["Hard", 300], ["Extreme", 9]],
        "Augments": [["Power Output", {"levels": [[0, {"value": 1}], [1, {"value": 3}], [2, {"value": 5}]]}]]
    })"),
                  false);

    LoadConfig(GeneralBalancingConfig());

    EXPECT_EQ(maximumLevel, 7);
    // The map is replaced, not merged: Easy and Normal are gone although they have defaults, and
    // the unknown "Extreme" is stored under None.
    EXPECT_EQ(moneyPerCargo, (std::map<Difficulty, float>{{Difficulty::None, 9.0f}, {Difficulty::Hard, 300.0f}}));
    EXPECT_THROW((void)moneyPerCargo.at(Difficulty::Normal), std::out_of_range);
    ASSERT_EQ(augmentTable.size(), 1u) << "the file's table replaces the default one";
    EXPECT_EQ(augmentTable.at(AugmentType::PowerOutput).levels.size(), 3u);
    // Level 2 exists only through the file, so the value 5 shows that lookups use the loaded
    // table.
    AugmentList list;
    list.levels[AugmentType::PowerOutput] = 2;
    EXPECT_EQ(list.Value(AugmentType::PowerOutput), 5.0f);

    const Json file = ReadJsonFile("Configs/GeneralBalancing.json");
    // Keys already in the file keep their places, the unbound one included. The other 14 of the 17
    // known keys follow in their usual order, which makes 18.
    std::vector<std::string> expected = {"Maximum Level", "Unused Setting", "Money Per Cargo", "Augments"};
    for (const std::string& key : KeyOrder)
        if (key != "Maximum Level" && key != "Money Per Cargo" && key != "Augments")
            expected.push_back(key);
    EXPECT_EQ(Keys(file), expected);
    EXPECT_EQ(file["Unused Setting"], "kept");
    // The entry is written back from the variable, not copied from the old text: "Extreme" has
    // become "None", and the pairs now follow the enum's order.
    EXPECT_EQ(file["Money Per Cargo"].dump(), R"([["None",9.0],["Hard",300.0]])");
}

TEST_F(GeneralBalancingConfigTest, MalformedEntriesKeepTheirDefaults)
{
    // Taken once before the loop, so a value that slipped in from one text would also show in the
    // cases after it.
    const float money = startingMoney;
    const auto rates = moneyPerCargo;
    for (const char* text : {R"({"Money Per Cargo": {"Easy": 50}})", R"({"Money Per Cargo": [["Easy", "lots"]]})",
                             R"({"Starting Money": "plenty"})", R"({"Augments": [["Power Output", []]]})"})
    {
        WriteJsonFile("Configs/GeneralBalancing.json", Json::parse(text), false);
        EXPECT_NO_THROW(LoadConfig(GeneralBalancingConfig())) << text;
        EXPECT_EQ(startingMoney, money) << text;
        EXPECT_EQ(moneyPerCargo, rates) << text;
    }
}
