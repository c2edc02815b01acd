/*
 * Runs LoadConfig on a small table of bound variables and checks both of its results: the values
 * left in the variables and the JSON file left on disk. Each test puts Configs/Probe.json into
 * some state, loads, then reads the file and the trace log back. Whatever cannot be used falls
 * back to the values the variables held before the load.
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

    // The entries refer to this Probe's own members, so a load changes them in place and the Probe
    // must outlive the table. The order of the entries is the order in which missing keys are
    // written.
    ConfigTable Table()
    {
        return {"Configs/Probe.json",
                {BindConfig("Money", money), BindConfig("Chunks", chunks), BindConfig("Archetype", archetype),
                 BindConfig("Names", names), BindConfig("Flag", flag)}};
    }
};

// The parent folder is made first because an ofstream does not create folders. The temporary
// stream closes at the end of its statement, so the text is on disk before the caller loads it.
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
    // Comparing the dumped text also fixes the key order and the kind of each number: the float is
    // written as 10000.0, the int as 8.
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json").dump(),
              R"({"Money":10000.0,"Chunks":8,"Archetype":"EmptyPlayerShip","Names":["A","B"],"Flag":true})");
    EXPECT_NE(
        ReadWholeFile(SavePath("trace.log")).find("Config Configs/Probe.json not found. Creating file with default"),
        std::string::npos);
}

TEST(ConfigTable, PresentKeysWinKeepTheirPlaceAndMissingOnesAreAppended)
{
    // 8.9 read into an int loses its fraction and becomes 8, and 3 read into a float is written
    // back as 3.0. "Extra" is bound to nothing, yet it stays first.
    WriteText("Configs/Probe.json", R"({"Extra": [1], "Chunks": 8.9, /* kept */ "Money": 3})");
    Probe probe;
    LoadConfig(probe.Table());
    EXPECT_EQ(probe.chunks, 8);
    EXPECT_EQ(probe.money, 3.0f);
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json").dump(),
              R"({"Extra":[1],"Chunks":8,"Money":3.0,"Archetype":"EmptyPlayerShip","Names":["A","B"],"Flag":true})");
}

TEST(ConfigTable, ADamagedFileIsKeptBesideTheDefaultsThatReplaceIt)
{
    // The names carry the current UTC day, so copies left by an earlier run on the same day are
    // removed first; otherwise the numbering would start further on.
    const std::string copy = "Configs/Probe (damaged " + TodayUtc() + ").json";
    const std::string second = "Configs/Probe (damaged " + TodayUtc() + ") (2).json";
    std::filesystem::remove(copy);
    std::filesystem::remove(second);
    WriteText("Configs/Probe.json", R"({"Money": 5,)");
    Probe probe;
    LoadConfig(probe.Table());
    EXPECT_EQ(probe.money, 10000.0f);
    EXPECT_EQ(ReadJsonFile("Configs/Probe.json")["Money"], 10000.0);
    EXPECT_NE(
        ReadWholeFile(SavePath("trace.log")).find("[Error] Parsing config Configs/Probe.json with error code of "),
        std::string::npos);
    EXPECT_EQ(ReadWholeFile(copy), R"({"Money": 5,)") << "the player's edit is kept";

    // A value of the wrong type loses the edit too; a second copy the same day keeps the first.
    WriteText("Configs/Probe.json", R"({"Money": "lots"})");
    LoadConfig(probe.Table());
    EXPECT_EQ(ReadWholeFile(copy), R"({"Money": 5,)");
    EXPECT_EQ(ReadWholeFile(second), R"({"Money": "lots"})");

    // A sound file makes no copy.
    std::filesystem::remove(second);
    // The load before this one left a sound file behind. With the second copy removed, a new copy
    // would take its name and be noticed.
    LoadConfig(probe.Table());
    EXPECT_FALSE(std::filesystem::exists(second));
}

TEST(ConfigTable, AFileThatCannotBeReadIsNotWrittenOver)
{
    // The test runs with the rights to read anything, so the file that cannot be read is a
    // folder where the file should be: reading it fails with the system's reason, as a file
    // without read permission does.
    std::filesystem::remove_all("Configs/Probe.json");
    // The inner folder is the witness: it would be gone if the load had replaced what stands at
    // the path.
    std::filesystem::create_directories("Configs/Probe.json/inside");
    Probe probe;
    // A value other than the usual default shows that the variable was left alone.
    probe.money = 7.0f;
    LoadConfig(probe.Table());
    EXPECT_EQ(probe.money, 7.0f) << "nothing was read";
    EXPECT_TRUE(std::filesystem::is_directory("Configs/Probe.json/inside")) << "and nothing written over it";
    EXPECT_NE(ReadWholeFile(SavePath("trace.log"))
                  .find("[Error] Config Configs/Probe.json cannot be read (Is a directory); playing with its defaults "
                        "and leaving the file as it is"),
              std::string::npos);
    // Left in place, the folder would stop a later test from opening a file at this path.
    std::filesystem::remove_all("Configs/Probe.json");
}

TEST(ConfigTable, UnconvertibleValuesAndNonObjectFilesKeepTheDefaultsAndAreReported)
{
    struct Case
    {
        const char* file;
        // Text the trace must contain. -2147483649 is one below the lowest 32-bit int and
        // 18446744073709551615 is the highest unsigned 64-bit value, so both parse and fail only
        // on conversion; 1e99999 is beyond a double and already fails the parse.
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
        // The log grows with each case, and several cases expect the same words, so only the text
        // added after this length may count.
        const std::size_t traced = ReadWholeFile(SavePath("trace.log")).size();
        LoadConfig(probe.Table());
        EXPECT_EQ(probe.money, 10000.0f) << c.file;
        EXPECT_EQ(probe.chunks, 8) << c.file;
        EXPECT_EQ(ReadJsonFile("Configs/Probe.json")["Money"], 10000.0) << "written back sound: " << c.file;
        EXPECT_NE(ReadWholeFile(SavePath("trace.log")).substr(traced).find(c.said), std::string::npos) << c.file;
    }
}
