#include "support/GameProcess.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

bool EmptyFolder(const fs::path& folder)
{
    return fs::is_directory(folder) && fs::is_empty(folder);
}

// Runs the shell command; true when it exits 0.
bool Succeeds(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}
}

// `cmake --install` into a fresh prefix, then the installed game started as a menu would
// start it: from another folder, without QUILLANE_DATA. It finds share/quillane, reaches the
// main menu and leaves the folder it started in as it was; the menu entry and the software
// centre's description pass their validators.
TEST(InstalledGame, StartsFromAnyFolderAndReachesTheMainMenu)
{
    const std::string prefix = TestEnv().root + "/prefix";
    ASSERT_TRUE(Succeeds("cmake --install " + BuildTreePath() + " --prefix " + prefix + " >/dev/null"));
    for (const char* installed :
         {"bin/quillane", "share/quillane/Configs/Events.json", "share/applications/org.morvale.Quillane.desktop",
          "share/icons/hicolor/256x256/apps/org.morvale.Quillane.png",
          "share/icons/hicolor/16x16/apps/org.morvale.Quillane.png", "share/metainfo/org.morvale.Quillane.metainfo.xml",
          "share/doc/quillane/LICENSE", "share/doc/quillane/CREDITS", "share/doc/quillane/copyright",
          "share/doc/quillane/fonts/Aldrich/OFL.txt"})
        EXPECT_TRUE(fs::exists(prefix + "/" + installed)) << installed << " is not installed";
    EXPECT_TRUE(Succeeds("desktop-file-validate " + prefix + "/share/applications/org.morvale.Quillane.desktop"));
    EXPECT_TRUE(
        Succeeds("appstreamcli validate --no-net " + prefix + "/share/metainfo/org.morvale.Quillane.metainfo.xml"));

    const std::string elsewhere = TestEnv().root + "/elsewhere";
    fs::create_directories(elsewhere);
    GameProcess game("installed", {"QUILLANE_DATA="}, prefix + "/bin/quillane", elsewhere);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(20.0));
    EXPECT_GT(game.WaitForOutput("Switching to scene MainMenuScene", 60.0), 0)
        << "the installed game did not reach its main menu";
    EXPECT_EQ(game.Close(), 0);
    EXPECT_TRUE(EmptyFolder(elsewhere)) << "the game wrote into the folder it was started from";
}

// A game binary with no game folder anywhere it looks (not named by QUILLANE_DATA, none
// beside or above it, no share/quillane): one line that names the places, a failing exit
// code, and nothing written, neither where it started nor in the save folder.
TEST(InstalledGame, WithoutAGameFolderSaysWhereItLookedAndWritesNothing)
{
    const fs::path root = TestEnv().root + "/nowhere";
    const fs::path bin = root / "a/b/c/bin";
    const fs::path start = root / "start";
    const fs::path home = root / "home";
    for (const fs::path& folder : {bin, start, home})
        fs::create_directories(folder);
    fs::copy_file(GameBinaryPath(), bin / "quillane");
    fs::permissions(bin / "quillane", fs::perms::owner_exec, fs::perm_options::add);

    const std::string err = (root / "err.txt").string();
    const int status =
        std::system(("cd " + start.string() + " && env -u QUILLANE_DATA HOME=" + home.string() +
                     " XDG_DATA_HOME=" + home.string() + " " + (bin / "quillane").string() + " >/dev/null 2>" + err)
                        .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::vector<std::string> errors = Lines(ReadWholeFile(err));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("its game folder was not found"), std::string::npos) << errors[0];
    for (const fs::path& looked : {bin / "data", root / "a/b/c/data", root / "a/b/data", root / "a/b/c/share/quillane"})
        EXPECT_NE(errors[0].find(looked.string()), std::string::npos) << "names " << looked << ": " << errors[0];
    EXPECT_TRUE(EmptyFolder(start));
    EXPECT_TRUE(EmptyFolder(home)) << "nothing, not even the save folder, is made";
}
