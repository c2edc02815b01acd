/*
 * Loads a small config table from files in various states and checks both sides of the result: the
 * bound variables and the file as written back. Probe supplies the variables with their defaults,
 * and its Table binds them to keys. Messages are looked up in trace.log.
 */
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

    // The entries refer to this object's own members, and loading writes through them. The Probe
    // must therefore outlive the table it returns.
    ConfigTable Table()
    {
        return {"Configs/Probe.json",
                {BindConfig("Money", money), BindConfig("Chunks", chunks), BindConfig("Archetype", archetype),
                 BindConfig("Names", names), BindConfig("Flag", flag)}};
    }
};

void WriteText(const std::string& path, const std::string& text)
{
    // An output stream creates the file but not its folder, so the folder has to exist first.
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
    EXPECT_NE(
        ReadWholeFile(SavePath("trace.log")).find("Config Configs/Probe.json not found. Creating file with default"),
        std::string::npos);
}

TEST(ConfigTable, PresentKeysWinKeepTheirPlaceAndMissingOnesAreAppended)
{
    WriteText("Configs/Probe.json", R"({"Extra": [1], "Chunks": 8.9, /* kept */ "Money": 3})");
    Probe probe;
    LoadConfig(probe.Table());
    // 8.9 is cut to 8 for an int, not rounded to 9, and the file below then holds the converted 8.
    EXPECT_EQ(probe.chunks, 8);
    EXPECT_EQ(probe.money, 3.0f);
    // The unbound Extra key survives in first place. Money becomes 3.0 because it is written back
    // from a float, and the three missing keys follow in table order.
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json").dump(),
              R"({"Extra":[1],"Chunks":8,"Money":3.0,"Archetype":"EmptyPlayerShip","Names":["A","B"],"Flag":true})");
}

TEST(ConfigTable, ADamagedFileIsReplacedByTheDefaults)
{
    // The object is never closed, so parsing fails as a whole and even the readable Money value of
    // 5 is not used.
    WriteText("Configs/Probe.json", R"({"Money": 5,)");
    Probe probe;
    LoadConfig(probe.Table());
    EXPECT_EQ(probe.money, 10000.0f);
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json")["Money"], 10000.0);
    EXPECT_NE(
        ReadWholeFile(SavePath("trace.log")).find("[Error] Parsing config Configs/Probe.json with error code of "),
        std::string::npos);
}

// The numbers sit at the edges of conversion: -2147483649 is one below the lowest 32-bit int, and
// 18446744073709551615 is the highest unsigned 64-bit value. 1e99999 does not even fit a double,
// so it fails while parsing and is reported as a parse problem, not as an unreadable key.
TEST(ConfigTable, UnconvertibleValuesAndNonObjectFilesKeepTheDefaultsAndAreReported)
{
    struct Case
    {
        const char* file;
        const char* said;
    };
    // An integer given a number it cannot hold would be undefined behaviour to convert.
    for (const Case& c :
         {Case{R"({"Money": "lots", "Chunks": 8})", "\"Money\" cannot be read"},
          Case{R"([1, 2])", "holds a array, not an object"}, Case{R"({"Chunks": 1e308})", "\"Chunks\" cannot be read"},
          Case{R"({"Chunks": -2147483649})", "\"Chunks\" cannot be read"},
          Case{R"({"Chunks": 18446744073709551615})", "\"Chunks\" cannot be read"},
          Case{R"({"Money": 1e99999})", "Parsing config Configs/Probe.json"}})
    {
        Probe probe;
        WriteText("Configs/Probe.json", c.file);
        // Remembers the log's length so that the search covers this case's lines alone. Several
        // cases expect the same message, and an earlier one would otherwise satisfy a later check.
        const std::size_t traced = ReadWholeFile(SavePath("trace.log")).size();
        LoadConfig(probe.Table());
        EXPECT_EQ(probe.money, 10000.0f) << c.file;
        EXPECT_EQ(probe.chunks, 8) << c.file;
        // The file is repaired as well as the variables: Money holds its default again even where
        // the file had a text, an array or no such key.
        EXPECT_EQ(ReadJsonFile("Configs/Probe.json")["Money"], 10000.0) << "written back sound: " << c.file;
        EXPECT_NE(ReadWholeFile(SavePath("trace.log")).substr(traced).find(c.said), std::string::npos) << c.file;
    }
}
