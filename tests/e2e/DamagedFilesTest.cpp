// Every file the game reads, damaged in each of the ways a disk, an editor or a player can
// damage it: the game still starts and reaches the station, says in the trace what it did,
// and keeps the player's data where it can.

#include "engine/SavePath.h"
#include "engine/scene/SceneSystem.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationScene.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"
#include "support/JsonContract.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace
{
namespace fs = std::filesystem;

struct DamagedForm
{
    const char* what;
    std::function<std::string(const Json& original)> make;
    bool unreadable; // the trace must name the file
};

// The first key of the object (or of its "components") given a value of no use to it.
Json WithWrongType(Json j)
{
    Json* target = j.contains("components") ? &j["components"] : &j;
    if (target->is_object() && !target->empty())
        target->begin().value() = nullptr; // no reader takes null for a number, text, list or record
    return j;
}

const std::vector<DamagedForm>& Forms()
{
    static const std::vector<DamagedForm> forms = {
        {"empty", [](const Json&) { return std::string(); }, true},
        {"truncated",
         [](const Json& j)
         {
             const std::string text = j.dump(2);
             return text.substr(0, text.size() / 2);
         },
         true},
        {"a key of the wrong type", [](const Json& j) { return WithWrongType(j).dump(2); }, true},
        {"huge numbers", [](const Json& j) { return WithNumbers(j, 1e308).dump(2); }, false},
        {"NaN, which JSON cannot hold",
         [](const Json& j)
         {
             std::string text = WithNumbers(j, 12345.0).dump(2);
             if (const auto at = text.find("12345"); at != std::string::npos)
                 text.replace(at, 7, "NaN");
             return text;
         },
         false},
        {"deeply nested", [](const Json&) { return std::string(100000, '[') + std::string(100000, ']'); }, true},
        {"an unknown component",
         [](const Json& j)
         {
             Json damaged = j;
             if (damaged.contains("components"))
                 damaged["components"]["NoSuchComponent"] = Json::object();
             return damaged.dump(2);
         },
         false},
    };
    return forms;
}

struct DamagedFile
{
    const char* name; // as the test is called
    const char* path; // the game folder's, or the save folder's when inSaveFolder
    bool inSaveFolder;
};

class DamagedFiles : public testing::TestWithParam<DamagedFile>
{
protected:
    std::string Path() const
    {
        return GetParam().inSaveFolder ? SavePath(GetParam().path) : std::string(GetParam().path);
    }
};

// A station visit makes the game read the save, the cameras and the station's archetypes.
void StartAndVisitTheStation(GameHarness& game)
{
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    SwitchToStation();
    game.StepFrames(3);
    ASSERT_NE(SceneSystem::Get().GetScene<StationScene>(), nullptr);
}
}

TEST_P(DamagedFiles, TheGameStartsAndSaysWhatItDid)
{
    // A first start writes the save folder's files, so there is an original of each.
    {
        GameHarness game;
        StartAndVisitTheStation(game);
        SwitchToLevelSelect(); // leaving the station writes the save
        game.StepFrames(2);
    }
    ASSERT_TRUE(fs::exists(Path())) << Path();
    const std::string original = ReadWholeFile(Path());
    const Json parsed = Json::parse(original);
    for (const DamagedForm& form : Forms())
    {
        SCOPED_TRACE(form.what);
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << form.make(parsed);
        GameHarness game;
        const std::size_t logBefore = game.TraceLog().size();
        StartAndVisitTheStation(game);
        if (HasFatalFailure())
            return;
        const std::string log = game.TraceLog().substr(logBefore);
        if (form.unreadable)
        {
            EXPECT_NE(log.find(fs::path(GetParam().path).filename().string()), std::string::npos)
                << "the trace names the damaged file";
        }
        if (form.unreadable && std::string(GetParam().path) == PlayerShipSavePath)
        {
            const auto saves = fs::directory_iterator(fs::path(Path()).parent_path());
            EXPECT_GE(std::distance(fs::begin(saves), fs::end(saves)), 2) << "the damaged save is kept as a backup";
        }
        game.Stop();
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << original;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFiles,
                         testing::Values(DamagedFile{"GeneralBalancing", "Configs/GeneralBalancing.json", false},
                                         DamagedFile{"Buildings", "Configs/Buildings.json", false},
                                         DamagedFile{"Events", "Configs/Events.json", false},
                                         DamagedFile{"StationDescriptions", "Configs/StationDescriptions.json", false},
                                         DamagedFile{"Cameras", "Configs/Cameras.json", false},
                                         DamagedFile{"Turrets", "Configs/Turrets.json", false},
                                         DamagedFile{"Archetype", "Entities/Scenes/EndPoint.json", false},
                                         DamagedFile{"Save", PlayerShipSavePath, true},
                                         DamagedFile{"Options", "Configs/Options.json", true},
                                         DamagedFile{"Controls", "Configs/Controls.json", true}),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });
