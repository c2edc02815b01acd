/*
 * Checks the order in which scenes are added, entered, left and shut down, and how ControllerScene
 * turns keys and minimising into pausing and full screen. Scene order is read mostly from the
 * tagged lines of the trace log, taken from a remembered position onwards. The controller tests
 * drive a running game by key events or by its callback, then step frames so that the effect
 * reaches the global pause state and the clock.
 */
#include "engine/scene/SceneSystem.h"

#include "app/ControllerScene.h"
#include "audio/MusicSystem.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/StationScene.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/WindowState.h"
#include "particles/ParticleManager.h"
#include "support/GameHarness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Keeps only scene lines and cuts off the tag, which is ten characters long with its spaces.
// Passing an earlier TraceLines().size() as from limits the result to what was traced since.
std::vector<std::string> SceneLines(const std::vector<std::string>& lines, std::size_t from = 0)
{
    std::vector<std::string> found;
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with("  [Scene] "))
            found.push_back(lines[i].substr(10));
    return found;
}

// Names come in the scene system's own list order, so comparing the result checks that order as
// well.
std::vector<std::string> ActiveScenes()
{
    std::vector<std::string> active;
    for (const SceneSystem::Entry& entry : SceneSystem::Get().Scenes())
        if (entry.scene->active)
            active.emplace_back(entry.scene->name);
    return active;
}
}

TEST(SceneSystem, StartUpRegistersEveryScene)
{
    GameHarness game(GameHarness::Opening::Logos);
    ASSERT_EQ(game.Start(), 0);

    // "Activated - ControllerScene" comes only after SandboxScene is added: the game scenes are
    // registered while ControllerScene is still being activated.
    const std::vector<std::string> expected = {
        "Added Scene - ControllerScene",   "Activating - ControllerScene",   "Added Scene - LogoScene",
        "Activating - LogoScene",          "Activated - LogoScene",          "Added Scene - MainMenuScene",
        "Added Scene - StationScene",      "Added Scene - LevelSelectScene", "Added Scene - TransportScene",
        "Added Scene - RewardScene",       "Added Scene - CreditsScene",     "Added Scene - VictoryScene",
        "Added Scene - TurretEditorScene", "Added Scene - ShipEditorScene",  "Added Scene - UiTestScene",
        "Added Scene - SandboxScene",      "Activated - ControllerScene",    "Added Scene - PauseScene",
        "Activating - PauseScene",         "Activated - PauseScene",         "Added Scene - TransitionScene",
        "Activating - TransitionScene",    "Activated - TransitionScene",
    };
    EXPECT_EQ(SceneLines(game.TraceLines()), expected);

    std::vector<std::string> listOrder;
    for (const SceneSystem::Entry& entry : SceneSystem::Get().Scenes())
        listOrder.emplace_back(entry.scene->name);
    // The list is not in the order of adding: ControllerScene is added first but stands
    // thirteenth, behind the twelve game scenes and ahead of PauseScene and TransitionScene.
    EXPECT_EQ(listOrder, (std::vector<std::string>{
                             "LogoScene", "MainMenuScene", "StationScene", "LevelSelectScene", "TransportScene",
                             "RewardScene", "CreditsScene", "VictoryScene", "TurretEditorScene", "ShipEditorScene",
                             "UiTestScene", "SandboxScene", "ControllerScene", "PauseScene", "TransitionScene"}));
    EXPECT_EQ(ActiveScenes(),
              (std::vector<std::string>{"LogoScene", "ControllerScene", "PauseScene", "TransitionScene"}));
    EXPECT_EQ(SceneSystem::Get().GetScene<ControllerScene>()->SwitchableScenes().size(), 12u);
}

TEST(SceneSystem, SwitchLeavesTheOldSceneBeforeEnteringTheNew)
{
    GameHarness game(GameHarness::Opening::Logos);
    ASSERT_EQ(game.Start(), 0);
    SceneSystem& scenes = SceneSystem::Get();
    // Any value but zero will do; it makes the reset during the switch visible.
    particleTime = 3.0f;
    const std::size_t before = game.TraceLines().size();

    // The switch line goes to standard output and not to the trace, so it has to be captured to be
    // seen.
    testing::internal::CaptureStdout();
    SwitchScene<StationScene>();
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(SceneLines(game.TraceLines(), before),
              (std::vector<std::string>{"Deactivating - LogoScene", "Deactivated - LogoScene",
                                        "Activating - StationScene", "Activated - StationScene"}));
    EXPECT_NE(printed.find("Switching to scene StationScene\n"), std::string::npos) << printed;
    EXPECT_EQ(game.TraceLog().find("Switching to scene"), std::string::npos) << "the switch line is not traced";
    EXPECT_EQ(currentSceneKind, SceneKind::Station);
    EXPECT_EQ(particleTime, 0.0f) << "no particle of the old scene survives";
    EXPECT_EQ(ActiveScenes(),
              (std::vector<std::string>{"StationScene", "ControllerScene", "PauseScene", "TransitionScene"}));

    // Switching to the scene that already runs does not enter it again, but still leaves
    // any other game scene that was somehow active.
    scenes.Activate(*scenes.GetScene<MainMenuScene>());
    // Taken after MainMenuScene was activated by hand, so the lines of that activation are left
    // out of the comparison.
    const std::size_t again = game.TraceLines().size();
    SwitchScene<StationScene>();
    EXPECT_EQ(SceneLines(game.TraceLines(), again),
              (std::vector<std::string>{"Deactivating - MainMenuScene", "Deactivated - MainMenuScene"}));
    EXPECT_EQ(ActiveScenes(),
              (std::vector<std::string>{"StationScene", "ControllerScene", "PauseScene", "TransitionScene"}));

    game.Stop();
    // The switch above traced two lines for MainMenuScene, and again + 2 starts behind them.
    // Shutdown exits the scenes that are still active, in list order.
    EXPECT_EQ(SceneLines(game.TraceLines(), again + 2),
              (std::vector<std::string>{"Exiting - StationScene", "Exiting - ControllerScene", "Exiting - PauseScene",
                                        "Exiting - TransitionScene"}));
}

TEST(ControllerScene, EscapeTogglesThePauseMenuOnReleaseWhereThereIsOne)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);

    struct Case
    {
        SceneKind kind;
        // Whether releasing Escape opens the pause menu in this kind of scene.
        bool pauses;
    };
    const Case cases[] = {{SceneKind::MainMenu, true},  {SceneKind::Station, true}, {SceneKind::LevelSelect, true},
                          {SceneKind::Transport, true}, {SceneKind::Reward, false}, {SceneKind::Credits, false},
                          {SceneKind::Victory, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Only the kind is changed, without a scene switch, so the result depends on how Escape is
        // treated for that kind and not on the scene's own set-up.
        currentSceneKind = c.kind;
        // A case that pauses leaves the menu open and its request standing. Both are cleared, and
        // one frame is run so that the clock takes up the change; without it paused would still be
        // true from the case before.
        ClearPauseRequests();
        pauseMenuOpen = false;
        game.StepFrames(1);

        game.KeyDown(GLFW_KEY_ESCAPE);
        game.StepFrames(3);
        EXPECT_FALSE(pauseMenuOpen) << "pressing alone does nothing";
        game.KeyUp(GLFW_KEY_ESCAPE);
        // Several frames are stepped because the key event may arrive a frame or so late, and the
        // request then waits for the next clock update.
        game.StepFrames(3);
        EXPECT_EQ(pauseMenuOpen, c.pauses);
        EXPECT_EQ(pauseRequested, c.pauses);
        EXPECT_EQ(paused, c.pauses) << "the request reaches the frame clock";
        // Checked both ways: time stands still where the menu opens and must go on where it does
        // not.
        EXPECT_EQ(deltaTime == 0.0f, c.pauses);
    }

    // A second release closes the menu again.
    currentSceneKind = SceneKind::Station;
    // The last case above, Victory, leaves the menu closed and nothing paused, so the first
    // release opens it and the second closes it.
    for (bool open : {true, false})
    {
        game.KeyDown(GLFW_KEY_ESCAPE);
        game.StepFrames(2);
        game.KeyUp(GLFW_KEY_ESCAPE);
        game.StepFrames(3);
        EXPECT_EQ(pauseMenuOpen, open);
        EXPECT_EQ(paused, open);
    }
}

TEST(ControllerScene, SlashTogglesFullScreen)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(3);
    // GLFW gives a null monitor for a window that is not in full screen. Without this check, a
    // game that started in a window and ignored the key would pass the final one.
    ASSERT_NE(glfwGetWindowMonitor(window), nullptr) << "the game starts in full screen";

    // One frame held: the key repeats on a slow frame, and a repeat would toggle it back.
    game.KeyDown(GLFW_KEY_SLASH);
    game.StepFrames(1);
    game.KeyUp(GLFW_KEY_SLASH);
    game.StepFrames(3);
    EXPECT_EQ(glfwGetWindowMonitor(window), nullptr);
}

TEST(ControllerScene, MinimisingPausesTheGameAndTheMusicOnce)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // A song has to be playing first, or its stopping could not be observed.
    PlaySong("Dust Ambient");
    game.StepFrames(3);
    ASSERT_TRUE(musicSound.active);
    // Starting from no request and a closed menu ties what follows to the callback alone.
    ClearPauseRequests();
    pauseMenuOpen = false;

    // Without a window manager the window cannot be minimised here; this is what the
    // graphics system calls in every update while it is.
    ASSERT_TRUE(GraphicsSystem::Get().onMinimised);
    GraphicsSystem::Get().onMinimised();
    EXPECT_TRUE(pauseRequested);
    EXPECT_TRUE(pauseMenuOpen);
    EXPECT_FALSE(musicSound.active) << "the song holds with the game";
    // The callback comes again in every update while minimised, so it has to set the pause and not
    // toggle it as Escape does; a toggle would close the menu here.
    GraphicsSystem::Get().onMinimised();
    EXPECT_TRUE(pauseMenuOpen) << "a second call while minimised changes nothing";
    // The callback only makes the request; paused follows once a frame has updated the clock.
    game.StepFrames(2);
    EXPECT_TRUE(paused);
}
