/*
 * Runs LoadControls against one controls file after another and compares the bindings, the trace
 * and the files left on disk. The game is started once; each case then empties the save folder,
 * writes its file and loads it directly. Bindings and the trace log carry over between cases, so
 * the log is read from a remembered position and the bindings are put back at the end.
 */
#include "game/options/ControlsFile.h"

#include "engine/DiskFiles.h"
#include "engine/SavePath.h"
#include "engine/input/InputSystem.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

std::string ControlsPath()
{
    return SavePath(ControlsFileName);
}

// Counts the files set aside as damaged, each match adding 1. The save folder must exist, since
// the directory iterator throws otherwise.
int DamagedCopies()
{
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ControlsPath()).parent_path()))
        copies += entry.path().filename().string().starts_with("Controls (damaged");
    return copies;
}

// A sound file with thrust on I and nothing else changed.
Json ThrustOnI()
{
    Bindings bindings = Bindings::Defaults();
    bindings.Set(Action::Thrust, 0, Binding::KeyOf(Key::I));
    return ControlsJson(bindings);
}
}

// Whatever the controls file holds, the game starts with the defaults for what it cannot use,
// says so in one trace line an entry, keeps a damaged file aside and leaves a sound one as it
// is.
TEST(ControlsFile, EachEntryThatCannotBeUsedKeepsItsDefault)
{
    // The two flags at the end are separate because a file that merely lacks an action is
    // completed without a copy being set aside, while a damaged one is both copied and rewritten.
    struct Case
    {
        const char* what;
        std::optional<std::string> file; // none: no file at all
        const char* thrust;              // Thrust's key after start
        const char* traced;              // in the trace, or ""
        bool damagedCopy;
        bool rewritten;
    };
    Json unknownControl = ThrustOnI();
    unknownControl["Boost"] = {"Jump", "", "Pad RT"};
    Json missing = ThrustOnI();
    missing.erase("Mirror");
    Json unknownAction = ThrustOnI();
    unknownAction["Teleport"] = {"T", "", ""};
    Json wrongShape = ThrustOnI();
    wrongShape["Thrust"] = "I";
    const Case cases[] = {
        {"no file: the defaults are written", std::nullopt, "W", "", false, true},
        {"a sound file", ThrustOnI().dump(2), "I", "", false, false},
        {"not JSON", R"({"Thrust": ["I")", "W", "Controls file", true, true},
        {"an array", "[]", "W", "not an object", true, true},
        {"a control no binding has", unknownControl.dump(), "I", "no control is called \"Jump\"", true, true},
        {"an action missing (a file from an older game)", missing.dump(), "I", "\"Mirror\" is missing", false, true},
        {"an action the game does not have", unknownAction.dump(), "I", "\"Teleport\"", true, true},
        {"an entry that is not a list", wrongShape.dump(), "W", "not a list of three names", true, true},
    };
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Removes the previous case's damaged copy as well, which would otherwise be counted
        // again.
        fs::remove_all(fs::path(ControlsPath()).parent_path());
        fs::create_directories(fs::path(ControlsPath()).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadControls reads it. Binary mode keeps the bytes comparable with what is read back
        // later.
        if (c.file)
            std::ofstream(ControlsPath(), std::ios::binary) << *c.file;
        const std::size_t logBefore = game.TraceLog().size();
        LoadControls();
        const Bindings& now = InputSystem::Get().bindings;
        EXPECT_EQ(BindingName(now.Of(Action::Thrust)[0]), c.thrust);
        // Holds in each case, also where "Jump" spoils the Boost entry: the entry goes back to its
        // default and Thrust beside it keeps I.
        EXPECT_EQ(now.Of(Action::Boost), Bindings::Defaults().Of(Action::Boost));
        const std::string log = game.TraceLog().substr(logBefore);
        if (*c.traced != '\0')
            EXPECT_NE(log.find(c.traced), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("[Controls]"), std::string::npos) << log;
        EXPECT_EQ(DamagedCopies(), c.damagedCopy ? 1 : 0);
        const std::string written = ReadWholeFile(ControlsPath());
        // Only the sound file has this flag off, so the file text is present here. The comparison
        // is byte for byte and would notice even a change of layout.
        if (!c.rewritten)
            EXPECT_EQ(written, *c.file) << "a sound file is not written again";
        else
            EXPECT_EQ(Json::parse(written), ControlsJson(now)) << "the file is written whole";
    }
    // The input system outlives this test, and the last case could leave its bindings to the next
    // one.
    InputSystem::Get().bindings = Bindings::Defaults();
}
