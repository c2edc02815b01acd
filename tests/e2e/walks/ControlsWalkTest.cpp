// A player's own controls outlive the game: thrust moved to I on the pause menu's Controls
// page by real input, the game closed and started again, and the ship in the tutorial's first
// flight moves on I and not on W.
#include "support/PlayerSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace steps;

// The pause menu's panel in the middle of the 1920 × 1080 screen: its Controls button, the
// picture's "Change controls" button, and the Key column of the list's first row (Thrust).
constexpr int NavX = 487, ControlsY = 410;
constexpr int ChangeX = 1439, ChangeY = 284;
constexpr int ThrustKeyX = 1038, ThrustKeyY = 411;

nlohmann::json Controls(const GameProcess& game)
{
    std::ifstream file(game.SaveFolder() + "Configs/Controls.json");
    return nlohmann::json::parse(file, nullptr, false);
}

void Hold(int key, std::chrono::milliseconds time)
{
    xinput::Key(key, true);
    Pause(time);
    xinput::Key(key, false);
}
}

TEST(ControlsWalk, ThrustReboundOnTheControlsPageFliesTheShipAfterARestart)
{
    {
        GameProcess game("controls-walk");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForWindow(10.0));
        ASSERT_GT(OpenMainMenu(game), 0);
        const nlohmann::json first = Controls(game);
        ASSERT_TRUE(first.is_object()) << "the first start writes the controls file";
        EXPECT_EQ(first["Thrust"], nlohmann::json({"W", "Up", "Left Stick Up"}));

        xinput::Tap(GLFW_KEY_ESCAPE);
        Pause(1500ms);
        ClickAt(NavX, ControlsY);
        ClickAt(ChangeX, ChangeY);
        game.Screenshot("controls-walk-1-list.png");
        ClickAt(ThrustKeyX, ThrustKeyY);
        xinput::Tap(GLFW_KEY_I);
        Pause(800ms);
        game.Screenshot("controls-walk-2-rebound.png");
        EXPECT_EQ(Controls(game)["Thrust"], nlohmann::json({"I", "Up", "Left Stick Up"})) << "written at once";
        xinput::Tap(GLFW_KEY_ESCAPE);
        Pause(800ms);
        EXPECT_EQ(game.Close(), 0);
    }

    GameProcess game("controls-walk");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    int seen = OpenMainMenu(game);
    ASSERT_GT(seen, 0);
    PointAt(MenuX, NewGameY);
    Click();
    seen = game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
    ASSERT_GT(seen, 0);
    Pause(1500ms);
    PointAt(SkipNoX, SkipYesY);
    Click();
    Pause(1500ms);
    // The tutorial's first step waits for the ship to move for three seconds.
    Hold(GLFW_KEY_W, 4000ms);
    EXPECT_LT(game.WaitForOutput("imageTutorialTurn.png", 0.5, seen), 0) << "W no longer thrusts";
    Hold(GLFW_KEY_I, 5000ms);
    EXPECT_GT(game.WaitForOutput("imageTutorialTurn.png", 5.0, seen), 0) << "I thrusts: the tutorial moves on";
    game.Screenshot("controls-walk-3-flown.png");
    for (const std::string& line : game.TraceLines())
        EXPECT_EQ(line.find("[Controls]"), std::string::npos) << line;
    EXPECT_EQ(game.Close(), 0);
}
