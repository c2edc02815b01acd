/*
 * Checks how a picked upgrade level is looked up and how the player's record and the upgrade
 * records travel through JSON. A lookup goes from the type to the level held for it, then to that
 * level's entry in the global augmentTable; where the table has no match it traces an error and
 * gives a neutral record. The pending-pick flag is written and read with the player's record but
 * lives in the global optionPicked, so reading a record changes state outside the list.
 */
#include "game/economy/AugmentList.h"

#include "engine/GameFlow.h"
#include "game/CampaignState.h"
#include "game/economy/GeneralBalancing.h"

#include <gtest/gtest.h>

namespace
{
// The upgrade table and the pending-pick flag are process-wide: every test puts them back.
class AugmentListTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        augmentTable = savedTable;
        optionPicked = savedOptionPicked;
    }

    // These initialisers run when GoogleTest builds the fixture, which it does anew for each test,
    // so the copies are taken before a test body can change the globals.
    AugmentTable savedTable = augmentTable;
    bool savedOptionPicked = optionPicked;
};

// Runs the action with standard output captured and returns what was printed, which is where the
// error traces arrive. GoogleTest allows one stdout capture at a time, so the action must not
// start its own.
std::string CapturedTrace(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
}

TEST_F(AugmentListTest, TypeNamesReadUnknownAsNone)
{
    EXPECT_EQ(Json(AugmentType::RotationalThrusterMultiplier), Json("Rotational Thruster Multiplier"));
    EXPECT_EQ(Json("Boost Duration Factor").get<AugmentType>(), AugmentType::BoostDurationFactor);
    // Names match by exact case: "Power output" is not "Power Output" and so reads as None.
    EXPECT_EQ(Json("Power output").get<AugmentType>(), AugmentType::None);
    EXPECT_EQ(Json(static_cast<AugmentType>(11)), Json("None"));
}

TEST_F(AugmentListTest, LookupReturnsThePickedLevelOrTheNeutralRecord)
{
    AugmentList list;
    EXPECT_FLOAT_EQ(list.Value(AugmentType::BoostDurationFactor), 2.0f) << "never picked is level 0";
    EXPECT_FLOAT_EQ(list.Value(AugmentType::BoostCooldown), 15.0f);

    list.levels[AugmentType::BoostCooldown] = 1;
    EXPECT_FLOAT_EQ(list.Value(AugmentType::BoostCooldown), 10.0f);
    EXPECT_EQ(list[AugmentType::BoostCooldown].name, "Boost Cooldown");

    // Without its table entry the type itself is not found. That takes a different path, with a
    // different trace, from the missing level further down.
    augmentTable.erase(AugmentType::PowerOutput);
    std::string out = CapturedTrace([&] { EXPECT_FLOAT_EQ(list.Value(AugmentType::PowerOutput), 1.0f); });
    EXPECT_NE(out.find("[ERROR] AugmentList::operator[]: Type not found, returning 1"), std::string::npos) << out;

    // The default table holds levels 0 and 1 for this type, so level 2 finds the type but no
    // record.
    list.levels[AugmentType::ThrusterMultiplier] = 2;
    out = CapturedTrace(
        [&]
        {
            const AugmentLevel& missing = list[AugmentType::ThrusterMultiplier];
            EXPECT_EQ(missing.value, 1.0f);
            EXPECT_EQ(missing.name, "Default Name");
            EXPECT_EQ(missing.description, "Default Description");
            EXPECT_EQ(missing.largeIconPath, "Default Filepath");
            EXPECT_EQ(missing.smallIconPath, "");
        });
    EXPECT_NE(out.find("[ERROR] Augment::operator[]: Index not found"), std::string::npos) << out;
}

TEST_F(AugmentListTest, PlayerRecordWritesEveryTableTypeAndTheGlobalFlag)
{
    // The records can stay empty: the table supplies the types to write, and the level numbers
    // come from the list.
    augmentTable = {{AugmentType::ThrusterMultiplier, {}}, {AugmentType::ProjectileDamageMultiplier, {}}};
    optionPicked = false;
    AugmentList list;
    list.levels[AugmentType::ThrusterMultiplier] = 1;
    list.levels[AugmentType::BoostFactor] = 1; // not in the table, so not written
    list.options = {AugmentType::ThrusterMultiplier, AugmentType::ProjectileDamageMultiplier};

    // Levels come out in the table's key order with 0 for a type never picked, while options keep
    // the order in which they were offered.
    EXPECT_EQ(Json(list).dump(),
              R"({"levels":[["Projectile Damage Multiplier",0],["Thruster Multiplier",1]],)"
              R"("options":["Thruster Multiplier","Projectile Damage Multiplier"],"optionPicked":false})");
}

TEST_F(AugmentListTest, PlayerRecordReadsIntoTheGlobalFlagAndKeepsMissingKeys)
{
    optionPicked = true;
    AugmentList list;
    list.options = {AugmentType::BoostFactor};
    // "Mystery" is no known type, so its level 4 lands under None instead of being dropped. The
    // text has no "options" key, which is why the offer set above must survive.
    from_json(Json::parse(R"({"levels": [["Tile Health Multiplier", 1], ["Mystery", 4]], "optionPicked": false})"),
              list);

    EXPECT_EQ(list.levels,
              (std::map<AugmentType, std::int32_t>{{AugmentType::None, 4}, {AugmentType::TileHealthMultiplier, 1}}));
    EXPECT_EQ(list.options, std::vector<AugmentType>{AugmentType::BoostFactor});
    EXPECT_FALSE(optionPicked);

    // Each text gives one part the wrong JSON type: levels as an object, options as a string, the
    // flag as a string, and an array for the whole record.
    for (const char* text :
         {R"({"levels": {"Boost Factor": 1}})", R"({"options": "Boost Factor"})", R"({"optionPicked": "no"})", "[]"})
        EXPECT_THROW(from_json(Json::parse(text), list), Json::type_error) << text;
}

TEST_F(AugmentListTest, LevelsReadOverTheRecordsAlreadyHeld)
{
    Augment augment;
    augment.levels[1] = AugmentLevel{3.0f, "Kept", "Kept too", "big.png", "small.png"};
    // Level 1 is already held, so only its value changes from 3 to 4 and the other fields stay.
    // Level 2 is new and starts from the default record, which supplies the value 1.0 and the
    // description.
    from_json(Json::parse(R"({"levels": [[1, {"value": 4}], [2, {"name": "Fresh"}]]})"), augment);

    EXPECT_EQ(augment.levels.at(1).value, 4.0f);
    EXPECT_EQ(augment.levels.at(1).name, "Kept");
    EXPECT_EQ(augment.levels.at(1).smallIconPath, "small.png");
    EXPECT_EQ(augment.levels.at(2).value, 1.0f);
    EXPECT_EQ(augment.levels.at(2).name, "Fresh");
    EXPECT_EQ(augment.levels.at(2).description, "Default Description");

    EXPECT_EQ(Json(augment).dump(),
              R"({"levels":[[1,{"value":4.0,"name":"Kept","description":"Kept too","imagefilepath":"big.png",)"
              R"("imagefilepath_small":"small.png"}],[2,{"value":1.0,"name":"Fresh",)"
              R"("description":"Default Description","imagefilepath":"Default Filepath","imagefilepath_small":""}]]})");

    for (const char* text : {R"({"levels": {"1": {}}})", R"({"levels": [[1, {"value": "x"}]]})", R"([1])"})
        EXPECT_THROW(from_json(Json::parse(text), augment), Json::type_error) << text;
}
