/*
 * Checks how JSON and entity files are written, read, found and removed, using real files under
 * the test's root and save folders. The writer goes through a ".tmp" file beside the target, and
 * much of the testing is about that step: the temporary is gone after a good write, leftovers are
 * cleared, and a failed write leaves the old file as it was. The entity functions are checked by a
 * save and a load of the same entity, with their lines in the trace.
 */
#include "ecs/serialization/JsonFiles.h"

#include "ecs/Entity.h"
#include "engine/SavePath.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(JsonFiles, WritesTwoSpaceIndentedJsonWithoutATrailingNewlineIntoNewFolders)
{
    const std::string path = TestEnv().root + "/a/b/c.json";
    Json j = Json::object();
    // "zeta" is set before "alpha" so that the exact text expected below shows keys in the order
    // of insertion, not of the alphabet.
    j["zeta"] = 1;
    j["alpha"] = Json::array({1, 2});
    WriteJsonFile(path, j, true);
    EXPECT_EQ(ReadWholeFile(path), "{\n  \"zeta\": 1,\n  \"alpha\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(ReadJsonFile(path), j);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_NE(ReadWholeFile(SavePath("trace.log")).find("Saving JSON to file " + path), std::string::npos);
}

TEST(JsonFiles, MissingEmptyAndMalformedFilesRaiseParseErrors)
{
    const std::string folder = TestEnv().root + "/broken/";
    EXPECT_THROW(ReadJsonFile(folder + "missing.json"), Json::parse_error);
    // Writing a good file first creates the folder "broken", which a plain ofstream would not do.
    WriteJsonFile(folder + "x.json", Json::object(), false);
    // The three texts are an empty file, an object never closed and a key without a value.
    for (const char* text : {"", "{", "{\"a\": }"})
    {
        std::filesystem::remove(folder + "x.json");
        std::ofstream(folder + "x.json") << text;
        EXPECT_THROW(ReadJsonFile(folder + "x.json"), Json::parse_error) << text;
    }
}

TEST(JsonFiles, SaveFilesAreFoundAndRemovedInTheSaveFolder)
{
    EXPECT_FALSE(SaveFileExists("Saves/Thing.json"));
    // Removing a file that does not exist returns false and does not throw.
    EXPECT_FALSE(RemoveSaveFile("Saves/Thing.json"));
    Entity entity;
    entity.name = "Thing";
    entity.AddComponent(Transform{});
    // Saving and loading take the full path from SavePath, while SaveFileExists and RemoveSaveFile
    // take the path relative to the save folder.
    SaveEntity(entity, SavePath("Saves/Thing.json"));
    EXPECT_TRUE(SaveFileExists("Saves/Thing.json"));

    const auto loaded = LoadEntity(SavePath("Saves/Thing.json"));
    EXPECT_EQ(loaded->name, "Thing");
    ASSERT_NE(loaded->GetComponent<Transform>(), nullptr);
    EXPECT_TRUE(RemoveSaveFile("Saves/Thing.json"));
    EXPECT_FALSE(SaveFileExists("Saves/Thing.json"));
    const std::string log = ReadWholeFile(SavePath("trace.log"));
    EXPECT_NE(log.find("Saving Entity Thing to file " + SavePath("Saves/Thing.json")), std::string::npos);
    EXPECT_NE(log.find("Loading Entity from file " + SavePath("Saves/Thing.json")), std::string::npos);
}

// A write cut short leaves its temporary behind; the file it was to replace is whole, so the
// temporaries go and nothing else does. A failed write keeps the old file and says why.
TEST(JsonFiles, StaleTemporariesGoAndAFailedWriteKeepsTheOldFile)
{
    const std::string folder = TestEnv().root + "/stale/";
    WriteJsonFile(folder + "Saves/ship.json", Json::object({{"money", 5}}), false);
    // Writing an empty text still creates the file, so this is a temporary whose write stopped
    // before its first byte. The one under Configs stops in the middle of a key; both count
    // towards the 2 below.
    std::ofstream(folder + "Saves/ship.json.tmp") << "";
    std::filesystem::create_directories(folder + "Configs");
    std::ofstream(folder + "Configs/Options.json.tmp") << "{\"Fu";
    std::ofstream(folder + "notes.txt") << "kept";
    EXPECT_EQ(RemoveStaleTemporaries(folder), 2);
    EXPECT_FALSE(std::filesystem::exists(folder + "Saves/ship.json.tmp"));
    EXPECT_EQ(ReadJsonFile(folder + "Saves/ship.json")["money"], 5);
    EXPECT_TRUE(std::filesystem::exists(folder + "notes.txt"));
    // A folder that does not exist counts as having nothing to remove, not as an error.
    EXPECT_EQ(RemoveStaleTemporaries(folder + "missing/"), 0);

    // A folder standing where the temporary goes: the write fails with the system's reason.
    std::filesystem::create_directories(folder + "Saves/ship.json.tmp");
    try
    {
        WriteJsonFile(folder + "Saves/ship.json", Json::object({{"money", 9}}), false);
        ADD_FAILURE() << "the write cannot have succeeded";
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        // The code is compared with a portable std::errc value, because the message's wording
        // depends on the system.
        EXPECT_EQ(error.code(), std::errc::is_a_directory) << error.what();
    }
    EXPECT_EQ(ReadJsonFile(folder + "Saves/ship.json")["money"], 5);
}
