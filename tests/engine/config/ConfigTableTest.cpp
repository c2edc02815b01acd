#include "engine/config/ConfigTable.h"

#include "ecs/serialization/JsonFiles.h"
#include "engine/SavePath.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace
{
// A small table of every kind of variable, in a file of the test's own.
struct Probe
{
    float money = 10000.0f;
    int chunks = 8;
    std::string archetype = "EmptyPlayerShip";
    std::vector<std::string> names = {"A", "B"};
    bool flag = true;

    ConfigTable Table()
    {
        return {"Configs/Probe.json",
                {BindConfig("Money", money), BindConfig("Chunks", chunks), BindConfig("Archetype", archetype),
                 BindConfig("Names", names), BindConfig("Flag", flag)}};
    }
};

void WriteText(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}
}

TEST(ConfigTable, AMissingFileIsCreatedWithEveryDefaultInKeyOrder)
{
    Probe probe;
    LoadConfig(probe.Table());
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json").dump(),
              R"({"Money":10000.0,"Chunks":8,"Archetype":"EmptyPlayerShip","Names":["A","B"],"Flag":true})");
    EXPECT_NE(ReadWholeFile(SavePath("trace.log")).find("Config Configs/Probe.json not found. Creating file with default"),
              std::string::npos);
}

TEST(ConfigTable, PresentKeysWinKeepTheirPlaceAndMissingOnesAreAppended)
{
    WriteText("Configs/Probe.json", R"({"Extra": [1], "Chunks": 8.9, /* kept */ "Money": 3})");
    Probe probe;
    LoadConfig(probe.Table());
    EXPECT_EQ(probe.chunks, 8);
    EXPECT_EQ(probe.money, 3.0f);
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json").dump(),
              R"({"Extra":[1],"Chunks":8,"Money":3.0,"Archetype":"EmptyPlayerShip","Names":["A","B"],"Flag":true})");
}

TEST(ConfigTable, ADamagedFileIsReplacedByTheDefaults)
{
    WriteText("Configs/Probe.json", R"({"Money": 5,)");
    Probe probe;
    LoadConfig(probe.Table());
    EXPECT_EQ(probe.money, 10000.0f);
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json")["Money"], 10000.0);
    EXPECT_NE(ReadWholeFile(SavePath("trace.log")).find("[Error] Parsing config Configs/Probe.json with error code of "),
              std::string::npos);
}

TEST(ConfigTable, UnconvertibleValuesAndNonObjectFilesAreTypeErrors)
{
    Probe probe;
    WriteText("Configs/Probe.json", R"({"Money": "lots"})");
    EXPECT_THROW(LoadConfig(probe.Table()), Json::type_error);
    WriteText("Configs/Probe.json", R"([1, 2])");
    EXPECT_THROW(LoadConfig(probe.Table()), Json::type_error);
}
