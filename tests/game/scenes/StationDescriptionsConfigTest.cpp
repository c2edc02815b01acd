/*
 * Loads StationDescriptionsConfig with LoadConfig and checks both directions of the exchange: a
 * list in the file replaces the one in memory, and a list the file lacks is written into it from
 * memory. The lists are the globals stationNames, stationTypes and stationDescriptions, which the
 * fixture copies before a test and restores after it. Both tests share one relative path, and each
 * first puts the file into the state it needs, so their order does not matter.
 */
#include "game/scenes/StationDescriptionsConfig.h"

#include "ecs/serialization/JsonFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr const char* StationDescriptionsPath = "Configs/StationDescriptions.json";

// The lists are process-wide; every test puts back what it found.
class StationDescriptionsConfigTest : public testing::Test
{
protected:
    // TearDown reads these back by index, so both must keep the order names, types, descriptions.
    void SetUp() override { saved = {stationNames, stationTypes, stationDescriptions}; }
    void TearDown() override
    {
        stationNames = saved[0];
        stationTypes = saved[1];
        stationDescriptions = saved[2];
    }

private:
    std::vector<std::vector<std::string>> saved;
};

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}
}

TEST_F(StationDescriptionsConfigTest, AMissingFileIsCreatedWithTheDefaultsAsShipped)
{
    // Removing a file that is not there is no error, so this also works on a first run.
    std::filesystem::remove(StationDescriptionsPath);
    LoadConfig(StationDescriptionsConfig());

    const Json file = ReadJsonFile(StationDescriptionsPath);
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.items())
        keys.push_back(key);
    // This order is not alphabetical, so the check holds only if Json keeps keys in the order they
    // were written.
    EXPECT_EQ(keys, (std::vector<std::string>{"Names", "Types", "Descriptions"}));
    const auto names = file["Names"].get<std::vector<std::string>>();
    // Fatal, because the indexing below needs a list that is long enough.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names.front(), "Interstellar");
    EXPECT_EQ(names[2], "Void Vault");
    EXPECT_EQ(names.back(), "Taurus'");
    EXPECT_EQ(file["Types"], Json::parse(R"(["Station", "Port", "Outpost", "Junction"])"));
    const auto descriptions = file["Descriptions"].get<std::vector<std::string>>();
    EXPECT_EQ(descriptions.size(), 6u);
    for (const char* line : {"I am a space station :D", "Hellloooo :D", "Random description go brrrr"})
        EXPECT_TRUE(Contains(descriptions, line)) << line;

    // The shipped file is written in the same form, with lines of our own in place of the
    // built-in placeholders.
    const Json shipped = Json::parse(ReadWholeFile(SourceGameFolder() + "/Configs/StationDescriptions.json"));
    std::vector<std::string> shippedKeys;
    for (const auto& [key, value] : shipped.items())
        shippedKeys.push_back(key);
    EXPECT_EQ(shippedKeys, keys);
    const auto shippedLines = shipped["Descriptions"].get<std::vector<std::string>>();
    EXPECT_GE(shippedLines.size(), 12u) << "a player sees three at a time, run after run";
    for (const char* line : {"I am a space station :D", "Hellloooo :D", "Random description go brrrr"})
        EXPECT_FALSE(Contains(shippedLines, line)) << line;
}

TEST_F(StationDescriptionsConfigTest, ListsInTheFileReplaceTheDefaultsWhole)
{
    // Names is present but empty and must clear its list; Descriptions is absent and must keep its
    // six defaults.
    WriteJsonFile(StationDescriptionsPath, Json::parse(R"({"Types": ["Dock"], "Names": []})"), false);
    LoadConfig(StationDescriptionsConfig());

    EXPECT_EQ(stationTypes, std::vector<std::string>{"Dock"});
    EXPECT_TRUE(stationNames.empty());
    EXPECT_EQ(stationDescriptions.size(), 6u);
    const Json file = ReadJsonFile(StationDescriptionsPath);
    // Types came first in the file and still does: filling in the missing key does not reorder the
    // others.
    EXPECT_EQ(file.begin().key(), "Types");
    EXPECT_EQ(file["Descriptions"], Json(stationDescriptions));
}
