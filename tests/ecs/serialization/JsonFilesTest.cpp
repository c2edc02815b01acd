/*
 * Exercises the JSON file helpers on real files under the test's own folders. The first test fixes
 * the exact bytes of a written file, the second the errors on reading, and the third takes an
 * entity through save, lookup, load and removal. Several checks read trace.log, because saving and
 * loading also leave a line there.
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
    j["zeta"] = 1;
    j["alpha"] = Json::array({1, 2});
    WriteJsonFile(path, j, true);
    // zeta stays ahead of alpha, since keys keep the order they were added in and are not sorted.
    EXPECT_EQ(ReadWholeFile(path), "{\n  \"zeta\": 1,\n  \"alpha\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(ReadJsonFile(path), j);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_NE(ReadWholeFile(SavePath("trace.log")).find("Saving JSON to file " + path), std::string::npos);
}

TEST(JsonFiles, MissingEmptyAndMalformedFilesRaiseParseErrors)
{
    const std::string folder = TestEnv().root + "/broken/";
    EXPECT_THROW(ReadJsonFile(folder + "missing.json"), Json::parse_error);
    // Written for its side effect of creating the broken folder, which std::ofstream would not do;
    // the loop then replaces the file with each bad text.
    WriteJsonFile(folder + "x.json", Json::object(), false);
    for (const char* text : {"", "{", "{\"a\": }"})
    {
        std::filesystem::remove(folder + "x.json");
        std::ofstream(folder + "x.json") << text;
        EXPECT_THROW(ReadJsonFile(folder + "x.json"), Json::parse_error) << text;
    }
}

TEST(JsonFiles, SaveFilesAreFoundAndRemovedInTheSaveFolder)
{
    // These two functions take a path relative to the save folder, while SaveEntity and LoadEntity
    // are given the full path from SavePath. Both forms must lead to the same file.
    EXPECT_FALSE(SaveFileExists("Saves/Thing.json"));
    // Removing a file that is not there reports false and does not throw.
    EXPECT_FALSE(RemoveSaveFile("Saves/Thing.json"));
    Entity entity;
    entity.name = "Thing";
    entity.AddComponent(Transform{});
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
