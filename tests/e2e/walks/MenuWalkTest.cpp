#include "support/GameProcess.h"
#include "support/XInput.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using namespace std::chrono_literals;

void Pause(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

// The game's cursor onto a screen pixel of the full-screen game. On the software renderer a
// menu frame takes up to a fifth of a second; each movement waits three times that.
void PointAt(int x, int y)
{
    xinput::JumpTo(x, y, [] { Pause(600ms); });
}

void Click()
{
    xinput::Button(GLFW_MOUSE_BUTTON_LEFT, true);
    Pause(150ms);
    xinput::Button(GLFW_MOUSE_BUTTON_LEFT, false);
    Pause(150ms);
}
}

// A new player's first minute, with the real binary and real input only: the logos are
// skipped with a key, the credits are read page by page, and New Game starts the first
// flight. The main menu's buttons sit at the bottom centre of the 1920 × 1080 screen.
TEST(MenuWalk, LogosMenuCreditsAndNewGame)
{
    GameProcess game("menu-walk");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    Pause(2500ms);
    game.Screenshot("walk-1-logo.png");

    xinput::Tap(GLFW_KEY_SPACE);
    int seen = game.WaitForOutput("Switching to scene MainMenuScene", 10.0);
    ASSERT_GT(seen, 0) << "a key skips the logos";
    Pause(2000ms);
    game.Screenshot("walk-2-main-menu.png");

    PointAt(960, 955);
    Click();
    seen = game.WaitForOutput("Switching to scene CreditsScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "Credits opens the credits";
    Pause(1500ms);
    game.Screenshot("walk-3-credits-1.png");
    // Space turns a page once the last turn (1.5 s of game time) is over; a press during a
    // turn is ignored. The software renderer's speed varies, so the walk presses on, a
    // picture after each press, until the last page gives way to the menu.
    const int inCredits = seen;
    int back = -1;
    for (int press = 1; press <= 12 && back < 0; ++press)
    {
        xinput::Tap(GLFW_KEY_SPACE);
        Pause(3000ms);
        game.Screenshot("walk-3-credits-press-" + std::to_string(press) + ".png");
        back = game.WaitForOutput("Switching to scene MainMenuScene", 0.1, inCredits);
    }
    ASSERT_GT(back, 0) << "past the last page, back to the menu";
    seen = back;
    Pause(1500ms);

    PointAt(960, 825);
    Click();
    seen = game.WaitForOutput("Switching to scene TransportScene", 10.0, seen);
    ASSERT_GT(seen, 0) << "New Game starts the first flight";
    Pause(1000ms);
    game.Screenshot("walk-4-new-game.png");

    EXPECT_EQ(game.Close(), 0);
}
