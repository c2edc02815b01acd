/*
 * Plays the level select map in a running game: its markers, the launch countdown and the way back
 * to the station. The fixture starts the game, adds a ship, generates stations and only then
 * enters the map, whose markers are compared with the children of the global currentStation.
 * Clicks go through the simulated mouse, from map position to screen pixel, so the camera, the hit
 * test and the choice are exercised together. Time passes only when a test steps or runs the game.
 */
#include "game/scenes/LevelSelectScene.h"

#include "app/ControllerScene.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/StationSelectable.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"
#include "ui/UiFloatingText.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
class MapGame : public testing::Test
{
protected:
    // The order matters: the ship and the destinations are in place before the map is entered.
    // currentStation is emptied first so that nothing from an earlier test remains in it, and the
    // wait at the end lets the fade finish before a test clicks.
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
        tutorialRun = true; // a map always ends a tutorial
        AddTestShip({{{0, 0}, BuildingType::ControlRoom}, {{1, 0}, BuildingType::CargoTile}}, true);
        currentStation = {};
        GenerateStations();
        SwitchToLevelSelect();
        game.RunFor(1.2f); // the enter fade
    }

    // Joins the names of the active scenes. If two were active at once, or none, the result would
    // equal no single scene's name and the comparison would fail.
    static std::string ActiveScene()
    {
        std::string active;
        for (IScene* scene : SceneSystem::Get().GetScene<ControllerScene>()->SwitchableScenes())
            if (scene->active)
                active += std::string(scene->name);
        return active;
    }

    // The marker of the current station's k-th destination.
    static StationSelectable& Marker(int k)
    {
        // Throws instead of returning null, so a missing marker fails the test with its number.
        // The reference points into a live component, so the tests look the marker up again rather
        // than keep it across a scene change.
        for (Entity* entity : EntityManager::Get().FindEntities("StationSelect"))
            if (StationSelectable* station = entity->GetComponent<StationSelectable>(); station->index == k)
                return *station;
        throw std::runtime_error("no marker " + std::to_string(k));
    }

    // Clicks on a marker with the real mouse, where it is drawn on the screen.
    void ClickMarker(int k)
    {
        // Map positions are turned into world positions, then into pixels from the screen's
        // centre. The vertical part is subtracted because pixels count downwards. With a 1920 by
        // 1080 screen, scale 1 and zoom 2, the world point (100, 50) lies at pixel (1010, 515).
        const Vec2f world =
            LevelSelectScene::MapToWorld(currentStation.children[static_cast<std::size_t>(k)].mapPosition);
        const float zoom = currentCamera->currentZoom;
        game.PointAt(static_cast<int>(screenWidth / 2 + world.x * windowScale / zoom),
                     static_cast<int>(screenHeight / 2 - world.y * windowScale / zoom));
        game.StepFrames(2);
        // The button is held for two frames and then released, with a frame after the release, so
        // that the game sees a press and a release in separate frames.
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
        game.StepFrames(2);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
        game.StepFrames(1);
    }

    GameHarness game;
};
}

TEST_F(MapGame, TheMapShowsTheThreeDestinationsWithTheirDetails)
{
    EXPECT_EQ(currentSceneKind, SceneKind::LevelSelect);
    EXPECT_FALSE(launched);
    for (int k = 0; k < 3; ++k)
    {
        const StationNode& child = currentStation.children[static_cast<std::size_t>(k)];
        const StationSelectable& marker = Marker(k);
        EXPECT_EQ(marker.name, child.name);
        EXPECT_EQ(marker.description, child.description);
        EXPECT_EQ(marker.difficulty, child.difficulty);
        EXPECT_FLOAT_EQ(marker.cargoValue, child.cargoValue);
    }
    EXPECT_EQ(EntityManager::Get().FindEntities("DottedLine").size(), 4u) << "three courses and the one flown";
}

// In a window smaller than the one the game opened with, the ship on the map holds its place
// instead of drifting off frame by frame.
TEST_F(MapGame, TheShipHoldsItsPlaceOnTheMapInASmallWindow)
{
    Transform& transform = *EntityManager::Get().GetPlayerShip()->GetComponent<Transform>();
    // Away from the centre on purpose: a position wrongly multiplied by the window scale would
    // stay at 0 there and hide the drift.
    transform.position.x = 30.0f;
    const float scale = windowScale;
    windowScale = 0.5f;
    game.RunFor(1.0f);
    const float x = transform.position.x;
    // The scale is process-wide, so it is put back as soon as the position has been read.
    windowScale = scale;
    EXPECT_FLOAT_EQ(x, 30.0f);
}

TEST_F(MapGame, AClickStartsTheCountdownASecondTakesItBackAndTheThirdLaunches)
{
    ClickMarker(1);
    EXPECT_TRUE(Marker(1).selected);
    EXPECT_EQ(currentStation.selectedChild, 1);
    EXPECT_NE(game.TraceLog().find("Chose Station 1"), std::string::npos);
    // The count starts at 3 seconds, so about 1.8 are left: below 2, with the text reading 2.
    game.RunFor(1.2f);
    EXPECT_LT(Marker(1).countdown, 2.0f);
    EXPECT_EQ(EntityManager::Get().FindEntity("TimerText2")->GetComponent<UiFloatingText>()->label, "2");

    // On a busy machine every frame is a tenth of a second of game time: the take-back click
    // gets the count's time back so that it lands before the launch.
    Marker(1).countdown = 2.9f;
    ClickMarker(1);
    EXPECT_FALSE(Marker(1).selected);
    // One more frame lets the station, no longer selected, set its count back.
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(Marker(1).countdown, 3.0f) << "a station taken back starts its count again";
    // The number is hidden by making it transparent; its entity still exists.
    EXPECT_FLOAT_EQ(EntityManager::Get().FindEntity("TimerText2")->GetComponent<UiFloatingText>()->textColor.a, 0.0f);

    // Two different markers in a row: the second click moves the choice rather than starting a
    // second countdown.
    ClickMarker(2);
    ClickMarker(0);
    EXPECT_FALSE(Marker(2).selected) << "one choice at a time";
    EXPECT_EQ(currentStation.selectedChild, 0);
    // Copied before the launch, so the last check does not depend on what leaving the map does to
    // currentStation.
    const Difficulty chosen = currentStation.children[0].difficulty;
    // Four seconds leave room for the full three-second count; the run ends as soon as the map is
    // no longer the active scene.
    game.RunUntil(4.0f, [] { return ActiveScene() != "LevelSelectScene"; });
    EXPECT_EQ(ActiveScene(), "TransportScene");
    EXPECT_TRUE(launched);
    // The fixture set tutorialRun, so this shows that launching clears it.
    EXPECT_FALSE(tutorialRun);
    EXPECT_EQ(CurrentDifficulty(), chosen);
}

TEST_F(MapGame, BackReturnsToTheStationWithTheShipAsItWas)
{
    GoToStation();
    game.RunUntil(2.0f, [] { return ActiveScene() == "StationScene"; });
    ASSERT_EQ(ActiveScene(), "StationScene");
    EXPECT_FALSE(shipResetRequested) << "a living ship is kept";
    // The fixture's ship has two buildings, the control room and a cargo tile, and both must still
    // be there.
    EXPECT_EQ(EntityManager::Get().GetPlayerShip()->GetComponent<Ship>()->buildings.size(), 2u);
}
