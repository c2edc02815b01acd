#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;

Window FindWindowNamed(Display* display, Window from, const std::string& name)
{
    char* title = nullptr;
    if (XFetchName(display, from, &title) != 0 && title != nullptr)
    {
        const bool match = name == title;
        XFree(title);
        if (match)
            return from;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count) != 0)
    {
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = FindWindowNamed(display, children[i], name);
        XFree(children);
    }
    return found;
}

// What a window manager sends when the player clicks the close button.
void RequestClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
}

TEST(GameBinary, StartsShowsAFrameAndClosesCleanlyOnRequest)
{
    const std::string saveRoot = TestEnv().root + "/binary-appdata";
    const std::string screenshot = TestEnv().root + "/binary-frame.png";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        setenv("XDG_DATA_HOME", saveRoot.c_str(), 1);
        // Under the sanitizers: the game unloads the GL driver as it exits, which leaves the
        // driver's own allocations unattributable. Leaks are checked by the in-process tests.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(), 1);
        if (chdir(TestEnv().gameFolder.c_str()) != 0)
            _exit(127);
        execl(GameBinaryPath().c_str(), "quillane", static_cast<char*>(nullptr));
        _exit(127);
    }

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window window = 0;
    for (int i = 0; i < 200 && window == 0; ++i)
    {
        std::this_thread::sleep_for(50ms);
        window = FindWindowNamed(display, DefaultRootWindow(display), "Quillane");
    }
    ASSERT_NE(window, 0u) << "the game window never appeared";
    // The window shows before the game has loaded its content; a busy machine may take a
    // while longer to draw a frame in full screen.
    const std::string grab = "import -window root " + screenshot;
    const std::string count = "test \"$(convert " + screenshot + " -format '%[fx:maxima.intensity>0.1]' info:)\" = 1";
    bool drawn = false;
    for (int attempt = 0; attempt < 30 && !drawn; ++attempt)
    {
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(std::system(grab.c_str()), 0);
        drawn = std::system(count.c_str()) == 0;
    }
    EXPECT_TRUE(drawn) << "the frame is blank";
    if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
        std::filesystem::copy_file(screenshot, std::string(folder) + "/binary-frame.png",
                                   std::filesystem::copy_options::overwrite_existing);

    RequestClose(display, window);
    int status = -1;
    for (int i = 0; i < 200; ++i)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
            break;
        std::this_thread::sleep_for(50ms);
    }
    XCloseDisplay(display);
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not exit on a close request";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const auto lines = Lines(ReadWholeFile(saveRoot + "/Morvale/Quillane/trace.log"));
    const auto exiting = std::find(lines.begin(), lines.end(), " [Engine] Exiting");
    ASSERT_GE(lines.end() - exiting, 22);
    const std::vector<std::string> tail(exiting, exiting + 22);
    // The audio system is released with the other singletons at process exit, after the
    // engine's own shut-down, and names each sound it lets go.
    for (auto line = exiting + 22; line != lines.end(); ++line)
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
    EXPECT_EQ(tail[12], "  [Scene] Exiting - TransitionScene");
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
