#include "game/scenes/SceneFlow.h"

#include "app/ControllerScene.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/content/EventsConfig.h"
#include "game/content/Timeline.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/RewardScene.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/StationScene.h"
#include "game/scenes/TransportScene.h"
#include "game/scenes/VictoryScene.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "support/GameHarness.h"
#include "ui/ButtonSounds.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiImage.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include <string>

namespace
{
class SceneFlowGame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
    }

    // The one game scene running, by name.
    static std::string ActiveScene()
    {
        // Names are appended instead of returning the first match, so two scenes active at once
        // give a joined text that matches neither name, and no active scene gives an empty one.
        std::string active;
        for (IScene* scene : SceneSystem::Get().GetScene<ControllerScene>()->SwitchableScenes())
            if (scene->active)
                active += std::string(scene->name);
        return active;
    }

    GameHarness game;
};
}

// A New Game forgets the map of the campaign before it: a station chosen there (and then
// lost or quit) is not reached by the new campaign's first reward.
TEST_F(SceneFlowGame, ANewGameStartsTheMapAtItsRoot)
{
    GenerateStations();
    currentStation.selectedChild = 1;
    ASSERT_TRUE(AdvanceToSelectedStation());
    GenerateStations();
    currentStation.selectedChild = 2;
    ASSERT_NE(previousStationPosition, Vec2f{});
    StartNewGame();
    EXPECT_TRUE(currentStation.children.empty());
    EXPECT_EQ(currentStation.Selected(), nullptr);
    EXPECT_EQ(currentStation.name, StationNode{}.name);
    EXPECT_EQ(previousStationPosition, Vec2f{});
    EXPECT_TRUE(usedDescriptions.empty());
    EXPECT_FALSE(AdvanceToSelectedStation()) << "the tutorial's reward has no station to reach";
}

// A campaign under way and a flight flown leave their marks on the campaign and the run; quit
// to the title, a New Game puts every one of them back where a started game has them.
TEST_F(SceneFlowGame, ANewGameStartsTheCampaignAndTheRunAfresh)
{
    GenerateStations();
    currentStation.selectedChild = 1;
    ASSERT_TRUE(AdvanceToSelectedStation());
    GenerateStations();
    endlessMode = true;
    optionPicked = true;
    // A flight launched from the map, flown until its timelines have moved and a swarm is about.
    tutorialRun = false;
    launched = true;
    SwitchToTransport();
    game.StepFrames(30);
    ASSERT_TRUE(launched);
    ASSERT_TRUE(eventsEnabled);
    ASSERT_NE(shipGroups.timeBefore.currentTime, shipGroups.timeBefore.duration) << "the flight ran its timeline";
    for (int i = 0; i < 2; ++i)
        if (Entity* drone = EntityManager::Get().MakeEntity("EnemyShip_SwarmDrone", ""))
            drone->GetComponent<Transform>()->position = {3000.0f, 3000.0f * static_cast<float>(i + 1)};
    game.StepFrames(2);
    ASSERT_FALSE(SwarmingShipAI::Swarm().empty());
    runDestroyPayout = 350.0f; // as if it had shot enemy tiles away
    runDestroyedEnemyTiles = 7;
    RequestPause(PauseRequester::TutorialText, true);

    SwitchToMainMenu();
    game.StepFrames(2);
    StartNewGame();

    EXPECT_TRUE(currentStation.children.empty());
    EXPECT_EQ(currentStation.name, StationNode{}.name);
    EXPECT_EQ(previousStationPosition, Vec2f{});
    EXPECT_TRUE(usedDescriptions.empty());
    EXPECT_FALSE(endlessMode);
    EXPECT_FALSE(optionPicked);
    EXPECT_TRUE(tutorialRun) << "a new campaign starts with the guided flight";
    EXPECT_FALSE(launched);
    EXPECT_FALSE(eventsEnabled);
    EXPECT_EQ(runDestroyPayout, 0.0f);
    EXPECT_EQ(runDestroyedEnemyTiles, 0);
    EXPECT_TRUE(SwarmingShipAI::Swarm().empty());
    for (const Timeline* timeline : {&shipGroups, &eventGroups})
    {
        EXPECT_EQ(timeline->timeBefore.timerState, TimelineTimer::State::Running);
        EXPECT_EQ(timeline->timeBefore.currentTime, timeline->timeBefore.duration);
        EXPECT_EQ(timeline->timeBetween.timerState, TimelineTimer::State::Paused);
        EXPECT_EQ(timeline->timeBetween.currentTime, timeline->timeBetween.duration);
    }
    EXPECT_FALSE(PauseRequestedBy(PauseRequester::TutorialText));
    EXPECT_FALSE(PauseRequestedBy(PauseRequester::TutorialIntro));
}

// Victory and the credits stand over the night sky, not bare black: the top of the screen,
// clear of their pictures and buttons, shows many colours. The sky is drawn at random (which
// nebula, where the planets are): a planet may cover the strip, so the draw is fixed.
TEST_F(SceneFlowGame, VictoryAndTheCreditsStandOverTheSky)
{
    for (void (*to)() : {SwitchToVictory, SwitchToCredits})
    {
        RandomEngine().seed(2027);
        to();
        // Until the scene's enter overlay has faded away.
        const std::string overlay = "OverlayEnter" + SceneKindName(currentSceneKind);
        const auto fading = [&overlay]
        {
            const Entity* shade = EntityManager::Get().FindEntity(overlay);
            return shade != nullptr && shade->GetComponent<UiImage>()->alpha > 0.0f;
        };
        game.StepFrames(2);
        for (int frame = 0; frame < 2000 && fading(); ++frame)
            game.StepFrames(1);
        const GameHarness::Image frame = game.CaptureFrame();
        frame.Keep(ActiveScene() + "-sky.png");
        std::set<std::uint32_t> colours;
        for (int y = 0; y < frame.height / 8; ++y)
            for (int x = 0; x < frame.width; ++x)
                colours.insert(frame.Pixel(x, y));
        EXPECT_GT(colours.size(), 100u) << ActiveScene();
    }
}

// The credits turn their pages for a key or a click on the page, not for a click on the
// gear, nor for anything done while the pause menu is open over them.
TEST_F(SceneFlowGame, TheCreditsIgnoreClicksMeantForThePauseMenu)
{
    SwitchToCredits();
    for (int frame = 0; frame < 120 && transitionActive; ++frame)
        game.StepFrames(1);
    const CreditsScene& credits = *SceneSystem::Get().GetScene<CreditsScene>();
    ASSERT_EQ(credits.Page(), 1);
    settingsButtonEnabled = true;
    const auto click = [this](int x, int y)
    {
        game.PointAt(x, y);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
        game.StepFrames(2);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
        game.StepFrames(3);
    };
    click(screenWidth - 35, 35);
    ASSERT_TRUE(pauseMenuOpen) << "the gear opened the menu";
    click(screenWidth / 2, screenHeight / 2);
    game.KeyDown(GLFW_KEY_SPACE);
    game.StepFrames(2);
    game.KeyUp(GLFW_KEY_SPACE);
    game.StepFrames(3);
    TogglePauseMenu(); // shut again, so a page turn begun behind it would go on
    for (float elapsed = 0.0f; elapsed < 2.0f; elapsed += deltaTime)
        game.StepFrames(1);
    EXPECT_EQ(credits.Page(), 1) << "the gear and the open menu turned a page";
    EXPECT_EQ(ActiveScene(), "CreditsScene");
}

TEST_F(SceneFlowGame, TwoButtonsPressedInOneFadeDoOnlyTheFirst)
{
    SwitchToMainMenu();
    game.StepFrames(2);
    GoToCredits();
    // No frame is stepped between the two requests, so the second arrives while the first is still
    // pending and must leave nextScene alone.
    GoToStation();
    EXPECT_EQ(nextScene, static_cast<int>(SceneKind::Credits));
    EXPECT_TRUE(uiButtonsBlocked);
    // The bound of 120 frames makes a change that never happens end in a failed comparison instead
    // of an endless loop.
    for (int frame = 0; frame < 120 && ActiveScene() == "MainMenuScene"; ++frame)
        game.StepFrames(1);
    EXPECT_EQ(ActiveScene(), "CreditsScene");
}

TEST_F(SceneFlowGame, AButtonClicksOnceAndItsSoundsPlayOncePerVisit)
{
    SwitchToMainMenu();
    int clicks = 0;
    Entity* entity = CreateButton(
        "testButton", "Test", [&clicks] { ++clicks; }, "C", 0.0f, 0.0f, 300.0f, 100.0f, MenuButtonStyle());
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(CreateButton("testButton", "Again", nullptr, "C", 0.0f, 0.0f, 10.0f, 10.0f, MenuButtonStyle()), nullptr)
        << "one element per name";
    for (int frame = 0; frame < 90 && transitionActive; ++frame)
        game.StepFrames(1);
    game.StepFrames(60); // the enter fade is over

    const int cx = screenWidth / 2, cy = screenHeight / 2;
    // The button is 300 wide around the centre, so it reaches 150 to either side and a start 600
    // to the left is well outside. The move of 300 below counts double, which brings the cursor
    // exactly to the centre.
    game.PointAt(cx - 600, cy);
    game.StepFrames(3);
    game.MoveMouseBy(300, 0); // the cursor moves twice as far at the default sensitivity
    game.StepFrames(3);
    const UiButton& button = *entity->GetComponent<UiButton>();
    EXPECT_EQ(button.state, ButtonState::Hovered);
    EXPECT_TRUE(buttonSounds.hover.playedLatch) << "entering plays the hover sound once";
    // Doubled, this is 40 across and 10 along the other axis, still within the button's 150 by 50
    // reach from its centre.
    game.MoveMouseBy(20, 5);
    game.StepFrames(3);
    EXPECT_TRUE(buttonSounds.hover.playedLatch) << "moving within plays nothing more";

    for (int click = 0; click < 2; ++click)
    {
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
        // Frames are stepped after the press and again after the release, so the game gets to see
        // both states; setting them back to back could hide the click.
        game.StepFrames(2);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
        game.StepFrames(2);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(buttonSounds.accept.playedLatch) << "the second click in a row is silent";

    // Pressed on the button, released off it: no click.
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    // Doubled, this is 640 to the left. From 40 right of the centre the cursor ends 600 left of
    // it, far outside the button, before the release.
    game.MoveMouseBy(-320, -5);
    game.StepFrames(2);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(buttonSounds.hover.playedLatch) << "leaving clears the hover latch";
}

TEST_F(SceneFlowGame, TheExitFadeCoversAButtonJustClicked)
{
    SwitchToMainMenu();
    Entity* entity =
        CreateButton("coveredButton", "Under", nullptr, "C", 0.0f, 0.0f, 300.0f, 100.0f, MenuButtonStyle());
    ASSERT_NE(entity, nullptr);
    for (int frame = 0; frame < 90 && transitionActive; ++frame)
        game.StepFrames(1);
    game.StepFrames(30);
    game.PointAt(screenWidth / 2, screenHeight / 2);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(2);

    // Leaving the map for a scene it has no way to: the overlay stays once it is opaque.
    currentSceneKind = SceneKind::LevelSelect;
    nextScene = -1;
    // Started by hand after the two flow variables are set, so the fade runs with no destination
    // to switch to and can be captured at full strength.
    StartExitOverlay();
    for (int frame = 0; frame < 60; ++frame)
    {
        game.StepFrames(1);
        currentSceneKind = SceneKind::LevelSelect; // the main menu would put its own kind back
    }
    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("exit-fade-over-button.png");
    // The sample lies 30 rows from the middle, inside the button, which reaches 50. The sum takes
    // the three upper bytes and leaves out the lowest: 0x0A0A0AFF gives 30 and passes, 0x141414FF
    // gives 60 and fails.
    const std::uint32_t centre = image.Pixel(image.width / 2, image.height / 2 + 30);
    EXPECT_LT((centre >> 24) + ((centre >> 16) & 0xFF) + ((centre >> 8) & 0xFF), 40u)
        << "the button shows through the exit fade: " << std::hex << centre;
}
