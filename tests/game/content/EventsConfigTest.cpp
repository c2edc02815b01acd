/*
 * Pins how the event timelines travel between JSON, memory and the config file. The EventsJson
 * tests convert values in memory only and cover key order, defaults, unknown names and wrong
 * types. The EventsConfigTest tests run LoadConfig on a real file in the working folder and then
 * look at the global timelines, the file, or both, because loading also writes a missing or
 * incomplete file. Each of these first removes, copies or writes the file itself, so none depends
 * on what an earlier test left there.
 */
#include "game/content/EventsConfig.h"

#include "ecs/serialization/JsonFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
constexpr const char* EventsPath = "Configs/Events.json";

// The timelines are process-wide; every test puts back what it found.
class EventsConfigTest : public testing::Test
{
protected:
    // LoadConfig overwrites these three globals. Without saving them here and restoring them in
    // TearDown, later tests in the same process would run with this test's timelines.
    void SetUp() override
    {
        savedLevel = levelIncreaseForMoney;
        savedShips = shipGroups;
        savedEvents = eventGroups;
    }
    void TearDown() override
    {
        levelIncreaseForMoney = savedLevel;
        shipGroups = savedShips;
        eventGroups = savedEvents;
    }

private:
    int savedLevel = 0;
    Timeline savedShips;
    Timeline savedEvents;
};

// Parsing and dumping removes the layout, so expected texts can be spread over lines. Json keeps
// keys in the order they were given, so comparing the results checks that order too.
std::string Compact(const char* text)
{
    return Json::parse(text).dump();
}

// What a default-constructed Timeline writes: both timers stopped, with their full 3 s and 50 s
// left.
const char* const FreshTimeline =
    R"({"alwaysSpawn": false, "timeBefore": {"timerState": "Stop", "duration": 3.0, "currentTime": 3.0},
        "timeBetween": {"timerState": "Stop", "duration": 50.0, "currentTime": 50.0}, "groups": []})";
}

TEST(EventsJson, DefaultsWriteTheirKeysInOrder)
{
    EXPECT_EQ(Json(Event{}).dump(), Compact(R"({"name": "", "archetypes": [], "weight": 1.0})"));
    EXPECT_EQ(Json(EventGroup{}).dump(), Compact(R"({"eventData": [], "level": -1, "difficulty": "None"})"));
    // A timer on its own defaults to zero; the 3 s and 50 s come from the Timeline that holds it.
    EXPECT_EQ(Json(TimelineTimer{}).dump(), Compact(R"({"timerState": "Stop", "duration": 0.0, "currentTime": 0.0})"));
    EXPECT_EQ(Json(Timeline{}).dump(), Compact(FreshTimeline));
}

TEST(EventsJson, AFullTimelineReadsAndWritesBackIdentically)
{
    // A weight of 0.0 and a level of 0 are included on purpose: zero is a value to keep, not a
    // sign that the key was absent.
    const std::string text = Compact(R"({
        "alwaysSpawn": true,
        "timeBefore": {"timerState": "Running", "duration": 1.5, "currentTime": 0.25},
        "timeBetween": {"timerState": "Paused", "duration": 20.0, "currentTime": 7.5},
        "groups": [
            {"eventData": [{"name": "Rocks", "archetypes": ["AsteroidField", "Wind"], "weight": 2.5},
                           {"name": "Mines", "archetypes": ["MineField"], "weight": 0.0}],
             "level": 3, "difficulty": "Hard"},
            {"eventData": [], "level": -1, "difficulty": "Easy"},
            {"eventData": [], "level": 0, "difficulty": "Normal"}
        ]})");
    const Timeline timeline = Json::parse(text).get<Timeline>();
    EXPECT_EQ(timeline.timeBefore.timerState, TimelineTimer::State::Running);
    EXPECT_EQ(timeline.timeBetween.timerState, TimelineTimer::State::Paused);
    ASSERT_EQ(timeline.groups.size(), 3u);
    EXPECT_EQ(timeline.groups[0].difficulty, Difficulty::Hard);
    EXPECT_EQ(timeline.groups[0].eventData[0].archetypes, (std::vector<std::string>{"AsteroidField", "Wind"}));
    EXPECT_EQ(Json(timeline).dump(), text);
}

TEST(EventsJson, MissingKeysTakeTheValuesOfFreshRecords)
{
    const Timeline timeline =
        Json::parse(R"({"timeBefore": {"duration": 7.0}, "groups": [{"eventData": [{"archetypes": ["A"]}]}, {}]})")
            .get<Timeline>();
    EXPECT_FALSE(timeline.alwaysSpawn);
    // Keys are filled in one by one: duration is read as 7, while currentTime keeps the fresh
    // timeline's 3 and does not follow the duration.
    EXPECT_EQ(timeline.timeBefore, (TimelineTimer{TimelineTimer::State::Stop, 7.0f, 3.0f}));
    EXPECT_EQ(timeline.timeBetween, (TimelineTimer{TimelineTimer::State::Stop, 50.0f, 50.0f}));
    ASSERT_EQ(timeline.groups.size(), 2u);
    EXPECT_EQ(timeline.groups[0].level, -1);
    EXPECT_EQ(timeline.groups[0].difficulty, Difficulty::None);
    EXPECT_EQ(timeline.groups[0].eventData, (std::vector<Event>{{"", {"A"}, 1.0f}}));
    // An empty object in the list still makes a group, with every field at its default.
    EXPECT_EQ(timeline.groups[1], EventGroup{});
}

TEST(EventsJson, UnknownNamesReadAsTheNeutralValue)
{
    const EventGroup group = Json::parse(R"({"difficulty": "Extreme"})").get<EventGroup>();
    EXPECT_EQ(group.difficulty, Difficulty::None);
    const TimelineTimer timer = Json::parse(R"({"timerState": "Sleeping"})").get<TimelineTimer>();
    EXPECT_EQ(timer.timerState, TimelineTimer::State::Stop);
    // The same rule when writing: a state with no name of its own is written as "Stop".
    EXPECT_EQ(Json(static_cast<TimelineTimer::State>(7)), "Stop");
}

TEST(EventsJson, WrongTypesRaiseTheJsonTypeError)
{
    // One wrong type per text, from the top level down to a single event's fields. A timerState of
    // 0 is refused although an unknown name is accepted, because only strings are looked up as
    // names.
    for (const char* text : {
             R"({"alwaysSpawn": "yes"})",
             R"({"timeBefore": 5})",
             R"({"groups": [3]})",
             R"({"groups": [{"eventData": [null]}]})",
             R"({"groups": {}})",
             R"({"timeBetween": {"duration": "long"}})",
             R"({"timeBefore": {"timerState": 0}})",
             R"({"groups": [{"level": "high"}]})",
             R"({"groups": [{"eventData": [{"weight": "heavy"}]}]})",
             R"({"groups": [{"eventData": [{"archetypes": "AsteroidField"}]}]})",
             R"({"groups": [{"eventData": [{"name": 3}]}]})",
         })
        EXPECT_THROW(Json::parse(text).get<Timeline>(), Json::type_error) << text;
}

TEST_F(EventsConfigTest, AMissingFileIsCreatedWithTheDefaults)
{
    // Removing a file that is not there is no error, so the test can start from any state of the
    // folder.
    std::filesystem::remove(EventsPath);
    LoadConfig(EventsConfig());
    const Json file = ReadJsonFile(EventsPath);
    // These are the compiled-in values, where the two timelines differ: ships wait 3 s and then 50
    // s, events wait 0 s and then 100000 s.
    EXPECT_EQ(file.dump(), Json::parse(R"({
        "LevelIncreaseForMoney": 100000,
        "Ship Groups": {"alwaysSpawn": false,
            "timeBefore": {"timerState": "Stop", "duration": 3.0, "currentTime": 3.0},
            "timeBetween": {"timerState": "Stop", "duration": 50.0, "currentTime": 50.0}, "groups": []},
        "Event Groups": {"alwaysSpawn": false,
            "timeBefore": {"timerState": "Stop", "duration": 0.0, "currentTime": 0.0},
            "timeBetween": {"timerState": "Stop", "duration": 100000.0, "currentTime": 100000.0}, "groups": []}
    })")
                               .dump());
}

TEST_F(EventsConfigTest, StartUpLeavesTheShippedFileUntouched)
{
    const std::string shipped = ReadWholeFile(SourceGameFolder() + "/Configs/Events.json");
    // The load works on a copy in the working folder, so the source file is only read.
    std::filesystem::remove(EventsPath);
    std::filesystem::copy_file(SourceGameFolder() + "/Configs/Events.json", EventsPath);
    LoadConfig(EventsConfig());
    // Compares the raw text, not parsed values, so a rewrite that changed only spacing or number
    // format would fail as well.
    EXPECT_EQ(ReadWholeFile(EventsPath), shipped);
}

TEST_F(EventsConfigTest, ATimelineInTheFileIsReadOverAFreshTimelineNotTheDefaults)
{
    // An incomplete file: one timeline has a single key, the other is absent, and the whole-number
    // setting carries a fraction.
    WriteJsonFile(EventsPath, Json::parse(R"({"Event Groups": {"alwaysSpawn": true}, "LevelIncreaseForMoney": 5.7})"),
                  false);
    LoadConfig(EventsConfig());

    // The fraction is cut off, not rounded: 5.7 becomes 5.
    EXPECT_EQ(levelIncreaseForMoney, 5);
    EXPECT_TRUE(eventGroups.alwaysSpawn);
    EXPECT_EQ(eventGroups.timeBefore.duration, 3.0f) << "not the 0 of the compiled-in Event Groups";
    EXPECT_EQ(eventGroups.timeBetween.duration, 50.0f) << "not the 100000 of the compiled-in Event Groups";
    EXPECT_EQ(shipGroups, Timeline{});

    const Json file = ReadJsonFile(EventsPath);
    // Loading has written the file back. Keys that were there keep their order, the missing "Ship
    // Groups" is added at the end, and 5.7 has become 5. The expected object is built in that same
    // order because dump preserves it.
    Json expected = Json::object();
    expected["Event Groups"] = Json::parse(FreshTimeline);
    expected["Event Groups"]["alwaysSpawn"] = true;
    expected["LevelIncreaseForMoney"] = 5;
    expected["Ship Groups"] = Json::parse(FreshTimeline);
    EXPECT_EQ(file.dump(), expected.dump());
}
