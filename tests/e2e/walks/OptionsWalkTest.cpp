// A player's options outlive the game: changed in the pause menu by real input, the window
// closed, and the game started again, the real binary finds them kept.
#include "support/PlayerSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace steps;

// The pause menu's 1250 × 800 panel sits in the middle of the 1920 × 1080 screen; these are
// the centres of its controls.
constexpr int NavX = 487;
constexpr int OptionsY = 280, AccessibilityY = 345;
constexpr int OptionX = 1250, FullScreenY = 428, VSyncY = 493, UiScaleY = 753;
// At a UI Scale of 125 % the panel's points are 1.25 pixels: Full screen's button, in pixels.
constexpr int FullScreenAt125X = 1322, FullScreenAt125Y = 399;
constexpr int AccessibilityX = 1312, PhotosensitiveY = 557;

nlohmann::json Options(const GameProcess& game)
{
    std::ifstream file(game.SaveFolder() + "Configs/Options.json");
    return nlohmann::json::parse(file, nullptr, false);
}

// The window fills the screen: its far corner is drawn by the game, not the bare root.
bool CoversTheScreen()
{
    const GameProcess::Screen screen = GameProcess::GrabScreen();
    int drawn = 0;
    for (int y = 800; y < 1080; y += 20)
        for (int x = 1400; x < 1920; x += 20)
            drawn += screen.At(x, y) != 0;
    return drawn > 50;
}
}

TEST(OptionsWalk, OptionsChangedInThePauseMenuAreKeptAcrossTwoStarts)
{
    {
        GameProcess game("options-walk");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitForWindow(10.0));
        ASSERT_GT(OpenMainMenu(game), 0) << "a key skips the logos";
        EXPECT_TRUE(CoversTheScreen()) << "a first start is in full screen";
        const nlohmann::json first = Options(game);
        ASSERT_TRUE(first.is_object()) << "the first start writes the options file";
        EXPECT_EQ(first.value("Fullscreen", false), true);
        EXPECT_EQ(first.value("VSync", false), true);
        EXPECT_EQ(first.value("EpilepsyMode", true), false);

        xinput::Tap(GLFW_KEY_ESCAPE);
        Pause(1500ms);
        game.Screenshot("options-walk-1-menu.png");
        ClickAt(OptionX, VSyncY);
        ClickAt(NavX, AccessibilityY);
        ClickAt(AccessibilityX, PhotosensitiveY);
        game.Screenshot("options-walk-2-photosensitive.png");
        ClickAt(NavX, OptionsY);
        // The UI Scale's slider opens under the pointer; a click a little right of its
        // middle is 125 %, which the UI takes when the button is let go.
        PointAt(OptionX, UiScaleY);
        Pause(600ms);
        Click();
        Pause(1000ms);
        game.Screenshot("options-walk-3-ui-scale-125.png");
        EXPECT_EQ(Options(game).value("UIScale", nlohmann::json()), 125);
        // Last, as the window it leaves is smaller and the menu's controls move with it.
        ClickAt(FullScreenAt125X, FullScreenAt125Y);
        Pause(1000ms);
        game.Screenshot("options-walk-4-windowed.png");
        EXPECT_FALSE(CoversTheScreen()) << "Full screen: Off leaves a window";

        const nlohmann::json changed = Options(game);
        EXPECT_EQ(changed.value("Fullscreen", true), false) << "each change is written at once";
        EXPECT_EQ(changed.value("VSync", true), false);
        EXPECT_EQ(changed.value("EpilepsyMode", false), true);
        EXPECT_EQ(changed.value("VFX", true), false) << "photosensitive mode turns the screen effects off";
        EXPECT_EQ(game.Close(), 0) << "the player closes the window";
    }

    GameProcess game("options-walk");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForWindow(10.0));
    ASSERT_GT(OpenMainMenu(game), 0);
    game.Screenshot("options-walk-5-second-start.png");
    EXPECT_FALSE(CoversTheScreen()) << "the second start keeps the window the player chose";
    const nlohmann::json kept = Options(game);
    EXPECT_EQ(kept.value("Fullscreen", true), false);
    EXPECT_EQ(kept.value("VSync", true), false);
    EXPECT_EQ(kept.value("EpilepsyMode", false), true);
    EXPECT_EQ(kept.value("VFX", true), false);
    EXPECT_EQ(kept.value("UIScale", nlohmann::json()), 125);
    for (const std::string& line : game.TraceLines())
        EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
    EXPECT_EQ(game.Close(), 0);
}
