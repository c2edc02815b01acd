/*
 * Drives the whole engine through the GameHarness and checks its life from start to shutdown. The
 * first test compares the trace lines with a fixed list of systems, and the other two step single
 * frames and watch the running state and the global firstFrame flag. Each test must start the
 * harness before it steps a frame.
 */
#include "app/Engine.h"

#include "engine/FrameState.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace
{
// One list serves both directions: the systems exit in the same order as they start, not in
// reverse.
const std::vector<std::string> SystemOrder = {
    "GraphicsSystem", "CameraManager", "InputSystem",   "AudioSystem",        "ParticleManager",
    "SceneSystem",    "EventSystem",   "TimerSystem",   "EntityManager",      "ShipCollisionSystem",
    "CheatSystem",    "UiSystem",      "PostProcessor", "TutorialTextSystem",
};

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix))
            found.push_back(line.substr(prefix.size()));
    // The prefix is cut off, so what remains is the bare system names, in trace order and with
    // repeats kept; a system started twice would break the comparison.
    return found;
}

std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    // For a line that is not there the result is the size of the list, one past the last index.
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}
}

TEST(Engine, StartsAndShutsDownEverySystemInOrderExactlyOnce)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(3);
    game.Stop();
    game.App().Shutdown(); // a second request must change nothing

    const auto lines = game.TraceLines();
    EXPECT_EQ(LinesStartingWith(lines, " [System] Initialized - "), SystemOrder);
    EXPECT_EQ(LinesStartingWith(lines, " [System] Exiting - "), SystemOrder);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " [Engine] Exiting"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " [Engine] Shutting Down"), 1);
    EXPECT_EQ(game.TraceLog().find("TraceSystem"), std::string::npos);

    const auto engineUp = IndexOf(lines, " [Engine] Initialized");
    EXPECT_LT(engineUp, IndexOf(lines, "   [GLFW] Initialized"));
    const auto exiting = IndexOf(lines, " [Engine] Exiting");
    // GraphicsSystem exits first, and the window and GLFW go directly after its line, before the
    // next system exits.
    EXPECT_EQ(lines[exiting + 1], " [System] Exiting - GraphicsSystem");
    EXPECT_EQ(lines[exiting + 2], " [OpenGL] Window Destroyed");
    EXPECT_EQ(lines[exiting + 3], "   [GLFW] Terminated");
    EXPECT_EQ(lines.back(), " [Engine] Shutting Down");
}

TEST(Engine, TerminationSignalEndsTheLoopAfterTheCurrentFrame)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    ASSERT_TRUE(game.App().Running());
    // std::raise returns only after the handler has run, so the signal has already arrived when
    // the next frame is stepped.
    std::raise(SIGTERM);
    game.StepFrames(1);
    EXPECT_FALSE(game.App().Running());
    EXPECT_FALSE(firstFrame);
}

TEST(Engine, FirstFrameFlagHoldsForExactlyOnePass)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // Starting alone must not clear the flag; the first frame stepped does.
    EXPECT_TRUE(firstFrame);
    game.StepFrames(1);
    EXPECT_FALSE(firstFrame);
}
