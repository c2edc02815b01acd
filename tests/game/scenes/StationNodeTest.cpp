/*
 * Checks how the next stations on the map are generated and how one of them becomes the current
 * station. GenerateStations fills currentStation.children from the word lists and the cargo rates.
 * Setting selectedChild then marks a choice, which CurrentDifficulty reads and
 * AdvanceToSelectedStation carries out by replacing currentStation. All of this lives in
 * process-wide variables, so the fixture saves the lists and rates and starts each test with a
 * fresh currentStation.
 */
#include "game/scenes/StationNode.h"

#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/StationDescriptionsConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
class StationMap : public testing::Test
{
protected:
    void SetUp() override
    {
        words = {stationNames, stationTypes, stationDescriptions};
        rates = moneyPerCargo;
        currentStation = {};
    }
    void TearDown() override
    {
        stationNames = words[0];
        stationTypes = words[1];
        stationDescriptions = words[2];
        moneyPerCargo = rates;
        currentStation = {};
    }

    std::vector<std::vector<std::string>> words;
    std::map<Difficulty, float> rates;
};
}

TEST_F(StationMap, EveryGenerationOffersOneStationOfEachDifficultyWithDifferentDescriptions)
{
    // Repeated so that a rule which holds for just some draws has 200 chances to fail.
    for (int generation = 0; generation < 200; ++generation)
    {
        GenerateStations();
        ASSERT_EQ(currentStation.children.size(), 3u);
        // Sets drop duplicates, so a size of 3 below proves that the three children all differ.
        std::set<Difficulty> difficulties;
        std::set<std::string> descriptions;
        for (const StationNode& child : currentStation.children)
        {
            difficulties.insert(child.difficulty);
            descriptions.insert(child.description);
            EXPECT_FLOAT_EQ(child.cargoValue, moneyPerCargo.at(child.difficulty));
            EXPECT_TRUE(child.children.empty());
            EXPECT_NE(child.name.find(' '), std::string::npos) << child.name << ": a name word and a type word";
        }
        EXPECT_EQ(difficulties.size(), 3u) << "generation " << generation;
        EXPECT_EQ(descriptions.size(), 3u) << "generation " << generation;
        // std::tie yields references, so the three names stand for the children themselves and
        // nothing is copied. A child's index fixes its place: 0 is at the top, 1 on the left, 2 on
        // the right.
        const auto& [top, left, right] =
            std::tie(currentStation.children[0], currentStation.children[1], currentStation.children[2]);
        EXPECT_FLOAT_EQ(top.mapPosition.x, 0.0f);
        EXPECT_GE(top.mapPosition.y, 0.65f);
        // The margin of 1e-6 lets a station sit exactly on the 0.33 limit in spite of float
        // rounding.
        EXPECT_LT(left.mapPosition.x, -0.33f + 1e-6f);
        EXPECT_GT(right.mapPosition.x, 0.33f - 1e-6f);
        EXPECT_TRUE(usedDescriptions.empty()) << "each generation draws afresh";
    }
}

// Word lists a player may have cut down in the file: a generation still ends and still
// offers three stations.
TEST_F(StationMap, ShortOrEmptyWordListsStillGiveThreeStations)
{
    struct Case
    {
        std::vector<std::string> names, types, descriptions;
        // name is the full station name expected from the lists, and what describes the case in
        // failure messages.
        const char* name;
        const char* what;
    };
    // The joining space appears just when both words exist: "Orion's" and "Port" give "Orion's
    // Port", while one word alone stands without a space. With neither, the name falls back to
    // "Station".
    const Case cases[] = {
        {{"Orion's"}, {"Port"}, {"Only one line"}, "Orion's Port", "one description for three stations"},
        {{"Orion's"}, {"Port"}, {}, "Orion's Port", "no descriptions at all"},
        {{}, {"Port"}, {"a", "b", "c"}, "Port", "no name words"},
        {{"Orion's"}, {}, {"a", "b", "c"}, "Orion's", "no type words"},
        {{}, {}, {"a", "b", "c"}, "Station", "neither"},
    };
    for (const Case& c : cases)
    {
        stationNames = c.names;
        stationTypes = c.types;
        stationDescriptions = c.descriptions;
        GenerateStations();
        ASSERT_EQ(currentStation.children.size(), 3u) << c.what;
        for (const StationNode& child : currentStation.children)
        {
            EXPECT_EQ(child.name, c.name) << c.what;
            // Just the empty list pins the text. With one line for three stations, the test asks
            // for three children and leaves their descriptions open.
            if (c.descriptions.empty())
            {
                EXPECT_EQ(child.description, "") << c.what;
            }
        }
    }
}

TEST_F(StationMap, AStationOfADifficultyWithoutARateCarriesWorthlessCargo)
{
    // TearDown puts the whole rate map back, so the erased entry does not carry over into other
    // tests.
    moneyPerCargo.erase(Difficulty::Hard);
    const StationNode station = MakeStationInfo(Difficulty::Hard);
    EXPECT_FLOAT_EQ(station.cargoValue, 0.0f);
}

TEST_F(StationMap, TheChosenChildDecidesTheDifficultyAndBecomesTheCurrentStation)
{
    GenerateStations();
    EXPECT_EQ(CurrentDifficulty(), Difficulty::Normal) << "the root's own, before a choice";
    EXPECT_FALSE(AdvanceToSelectedStation()) << "nothing chosen";
    currentStation.selectedChild = 2;
    // Has to be a copy: AdvanceToSelectedStation replaces currentStation and empties its children,
    // so a reference into them would dangle in the comparisons below.
    const StationNode chosen = currentStation.children[2];
    EXPECT_EQ(CurrentDifficulty(), chosen.difficulty);
    ASSERT_TRUE(AdvanceToSelectedStation());
    EXPECT_EQ(currentStation.name, chosen.name);
    EXPECT_TRUE(currentStation.children.empty()) << "the other candidates are gone";
    EXPECT_EQ(currentStation.selectedChild, -1);
    EXPECT_EQ(previousStationPosition, chosen.mapPosition);
    EXPECT_EQ(CurrentDifficulty(), chosen.difficulty);
    // The current station has no children after the advance, so index 7 points at nothing and the
    // station's own difficulty applies.
    currentStation.selectedChild = 7;
    EXPECT_EQ(CurrentDifficulty(), chosen.difficulty) << "a choice out of range counts as none";
}
