#include "support/GameProcess.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

}

TEST(GameBinary, StartsShowsAFrameAndClosesCleanlyOnRequest)
{
    GameProcess game("binary");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0)) << "the game window never appeared";

    // The window shows before the game has loaded its content; a busy machine may take a
    // while longer to draw a frame in full screen.
    const std::string screenshot = game.ScreenshotPath("binary-frame.png");
    const std::string count = "test \"$(convert " + screenshot + " -format '%[fx:maxima.intensity>0.1]' info:)\" = 1";
    bool drawn = false;
    for (int attempt = 0; attempt < 30 && !drawn; ++attempt)
    {
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(game.Screenshot("binary-frame.png"));
        drawn = std::system(count.c_str()) == 0;
    }
    EXPECT_TRUE(drawn) << "the frame is blank";

    ASSERT_EQ(game.Close(), 0) << "the game did not exit cleanly on a close request";

    const auto lines = game.TraceLines();
    const auto exiting = std::find(lines.begin(), lines.end(), " [Engine] Exiting");
    ASSERT_GE(lines.end() - exiting, 23);
    const std::vector<std::string> tail(exiting, exiting + 23);
    // The audio system is released with the other singletons at process exit, after the
    // engine's own shut-down, and names each sound it lets go.
    for (auto line = exiting + 23; line != lines.end(); ++line)
        EXPECT_EQ(line->rfind("[Sound Data] Sound with filepath ", 0), 0u) << *line;
    EXPECT_EQ(tail.front(), " [Engine] Exiting");
    EXPECT_EQ(tail[1], " [System] Exiting - GraphicsSystem");
    EXPECT_EQ(tail[2], " [OpenGL] Window Destroyed");
    EXPECT_EQ(tail[3], "   [GLFW] Terminated");
    EXPECT_EQ(tail[4], " [System] Exiting - CameraManager");
    // The scene system exits the scenes still active, in list order.
    EXPECT_EQ(tail[8], " [System] Exiting - SceneSystem");
    EXPECT_EQ(tail[9], "  [Scene] Exiting - LogoScene");
    EXPECT_EQ(tail[10], "  [Scene] Exiting - ControllerScene");
    EXPECT_EQ(tail[11], "  [Scene] Exiting - PauseScene");
    // The pause scene writes the player's options as it goes.
    EXPECT_EQ(tail[12].rfind("Saving JSON to file ", 0), 0u) << tail[12];
    EXPECT_NE(tail[12].find("Configs/Options.json"), std::string::npos) << tail[12];
    EXPECT_EQ(tail[13], "  [Scene] Exiting - TransitionScene");
    EXPECT_EQ(tail.back(), " [Engine] Shutting Down");
}

TEST(GameBinary, WithoutADisplaySaysSoInOneLineAndFails)
{
    const std::string command = "cd " + TestEnv().gameFolder + " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                                GameBinaryPath() + " >/dev/null 2>" + TestEnv().root + "/nodisplay.err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const auto errors = Lines(ReadWholeFile(TestEnv().root + "/nodisplay.err"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Quillane could not start"), std::string::npos) << errors[0];
}

TEST(GameBinary, ASaveFolderThatCannotBeWrittenSaysSoInOneLineAndFails)
{
    // A file where the save folder's parent should be: the folder cannot be made, whatever
    // the rights of whoever runs the test.
    const std::string home = TestEnv().root + "/blocked-data";
    std::filesystem::create_directories(home);
    std::ofstream(home + "/Morvale") << "not a folder";
    const std::string command = "cd " + TestEnv().gameFolder + " && env XDG_DATA_HOME=" + home + " " +
                                GameBinaryPath() + " >/dev/null 2>" + TestEnv().root + "/blocked.err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "an abort is not an answer";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const auto errors = Lines(ReadWholeFile(TestEnv().root + "/blocked.err"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Quillane could not start: its save folder"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("cannot be written (Not a directory)"), std::string::npos) << errors[0];
}
