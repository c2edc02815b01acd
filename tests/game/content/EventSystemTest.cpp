// The event system inside the running engine: the timelines advance only while the world
// is launched, and a firing makes what the chosen event lists, with its trace lines.
#include "game/content/EventSystem.h"

#include "engine/GameFlow.h"
#include "game/RunState.h"
#include "game/content/EventsConfig.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Builds a timeline that holds a single group with a single event, so the choice of event has no
// alternative. The wait before is 0 and the wait between is 1000, so in the few frames a test
// steps the timeline fires at most once.
Timeline OneGroup(int level, Difficulty difficulty, std::vector<std::string> archetypes, bool alwaysSpawn = false)
{
    Timeline timeline;
    timeline.alwaysSpawn = alwaysSpawn;
    timeline.timeBefore = {TimelineTimer::State::Stop, 0.0f, 0.0f};
    timeline.timeBetween = {TimelineTimer::State::Stop, 1000.0f, 1000.0f};
    // From the outside in, the braces are the list of groups, the one group, its list of events
    // and the one event; the level and difficulty belong to the group.
    timeline.groups = {{{{"only", std::move(archetypes), 1.0f}}, level, difficulty}};
    return timeline;
}
}

TEST(EventSystem, AFiringMakesTheListedArchetypesUpToAnEmptyName)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    LoadTestArchetypes({{"TestBuoy", R"({"Transform": {}})"}});
    AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    // The difficulty comes from a replaceable function. Fixing it to Hard makes the first group
    // match, and the trace prints it as 2.
    EventSystem::Get().currentDifficulty = [] { return Difficulty::Hard; };
    // Worked through in order: a buoy is made, the unknown name is reported and passed over, a
    // second buoy is made, and the empty name ends the list, so the last buoy is left out.
    shipGroups = OneGroup(1, Difficulty::Hard, {"TestBuoy", "NoSuchShip", "TestBuoy", "", "TestBuoy"});
    eventGroups = OneGroup(7, Difficulty::None, {"TestBuoy"}); // the player is at level 1: no match
    // Called after both timelines are replaced, so that it works on the ones under test.
    ResetTimelines();
    launched = false;
    eventsEnabled = true;
    game.StepFrames(3);
    EXPECT_TRUE(EntityManager::Get().FindEntities("TestBuoy").empty()) << "nothing happens before launch";

    launched = true;
    game.StepFrames(2);
    const std::string log = game.TraceLog();
    EXPECT_EQ(CountOf(log, "Spawning event group at level 1 and difficulty 2"), 1u) << log;
    EXPECT_EQ(EntityManager::Get().FindEntities("TestBuoy").size(), 2u) << "the two before the empty name";
    EXPECT_EQ(CountOf(log, "[EventGroup] Created archetype - TestBuoy"), 2u);
    EXPECT_EQ(CountOf(log, "Archetype of name NoSuchShip not found in MakeEntity"), 1u);
    EXPECT_EQ(CountOf(log, "[EventGroup] Error: Empty archetype string"), 1u);
    EXPECT_EQ(CountOf(log, "(above max)"), 0u) << "the event timeline found no group and does not always spawn";

    // A damaged file's event listing a million ships makes the first few dozen, said once.
    SpawnFromGroup({{{"swarm", std::vector<std::string>(1000000, "TestBuoy"), 1.0f}}, 1, Difficulty::Hard});
    // The two buoys of the first firing still count, so with a limit of 64 the total is 66.
    EXPECT_EQ(EntityManager::Get().FindEntities("TestBuoy").size(), 2u + MaxEventArchetypes);
    EXPECT_EQ(CountOf(game.TraceLog(), "the event swarm lists 1000000 archetypes; making the first 64"), 1u);
}

TEST(EventSystem, AboveTheLastLevelTheLastGroupStandsInAndAnEmptyGroupIsReported)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    LoadTestArchetypes({{"TestBuoy", R"({"Transform": {}})"}});
    AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    EventSystem::Get().currentDifficulty = [] { return Difficulty::Easy; };
    // The group is for level 0 and the player is at level 1, so nothing matches; the true at the
    // end makes the last group spawn all the same.
    shipGroups = OneGroup(0, Difficulty::None, {"TestBuoy"}, true);
    eventGroups = OneGroup(1, Difficulty::Easy, {});
    // The helper puts one event in, so it is taken out here. The group still matches level 1 and
    // Easy, which brings the firing as far as the check for an empty list.
    eventGroups.groups.front().eventData.clear();
    ResetTimelines();
    launched = true;
    eventsEnabled = true;
    game.StepFrames(2);
    const std::string log = game.TraceLog();
    EXPECT_EQ(CountOf(log, "Spawning event group at level 1 and difficulty 0 (above max)"), 1u) << log;
    EXPECT_EQ(EntityManager::Get().FindEntities("TestBuoy").size(), 1u);
    EXPECT_EQ(CountOf(log, "[EventGroup] Error: eventData is empty"), 1u);

    // While events are switched off (the flight tutorial) both timelines stand still.
    eventsEnabled = false;
    // A copy, not a reference: the comparison after the three frames would otherwise hold the
    // timeline against itself.
    const Timeline before = shipGroups;
    game.StepFrames(3);
    EXPECT_EQ(shipGroups, before);
}
