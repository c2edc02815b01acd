/*
 * Drives the camera with simulated keys, wheel and mouse in a running game and checks where it
 * ends up. Input goes through the harness and needs a few frames before the camera reacts, so the
 * tests step frames after each change. One test hands the input to CameraManager itself to get an
 * exact time step.
 */
#include "graphics/CameraInput.h"

#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/input/InputSystem.h"
#include "graphics/CameraManager.h"
#include "graphics/ScreenSpace.h"
#include "physics/Transform.h"
#include "save/PlayerShipSave.h"
#include "support/GameHarness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace
{
// A running game looking through the free camera, which the player may pan, drag and zoom.
class FreeCamGame : public testing::Test
{
protected:
    // The cursor starts at the centre of the screen, so a test that doesn't place it still has a
    // known position.
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(3);
        SetCamera("FreeCam");
        ASSERT_NE(currentCamera, nullptr);
        game.PointAt(screenWidth / 2, screenHeight / 2);
        game.StepFrames(3);
    }

    // The keys stay down after the call, through any frames the test steps, until Release lifts
    // them.
    void Hold(std::initializer_list<int> keys)
    {
        for (int key : keys)
            game.KeyDown(key);
        game.StepFrames(3);
    }

    void Release(std::initializer_list<int> keys)
    {
        for (int key : keys)
            game.KeyUp(key);
        game.StepFrames(3);
    }

    GameHarness game;
};
}

TEST_F(FreeCamGame, ShiftAndDPanRightAtZoomTimesBaseSpeedAndDAloneDoesNothing)
{
    currentCamera->currentZoom = 2.0f;
    Hold({GLFW_KEY_D});
    const Vec2f before = currentCamera->position;
    game.StepFrames(5);
    EXPECT_EQ(currentCamera->position, before) << "D without Shift flies the ship, not the camera";

    Hold({GLFW_KEY_LEFT_SHIFT});
    const Vec2f start = currentCamera->position;
    // Stepped by hand with 0.1 s, since real frame times vary. FreeCam's base speed is 500, so the
    // way is 500 × 2 × 0.1 = 100 units.
    CameraManager::Get().Step(ReadCameraInput(InputSystem::Get().Frame()), 0.1f, 0.1f);
    EXPECT_NEAR(currentCamera->position.x - start.x, 100.0f, 1e-3f);
    EXPECT_NEAR(currentCamera->position.y - start.y, 0.0f, 1e-3f);
    Release({GLFW_KEY_D, GLFW_KEY_LEFT_SHIFT});
}

TEST_F(FreeCamGame, KeyboardControlsKeepWorkingWhilePaused)
{
    pauseRequested = true;
    game.StepFrames(2);
    // Game time stands still here, so the movement below has to come from a clock that the pause
    // doesn't stop.
    ASSERT_EQ(deltaTime, 0.0f);
    const Vec2f before = currentCamera->position;
    const float zoomBefore = currentCamera->currentZoom;
    Hold({GLFW_KEY_LEFT_SHIFT, GLFW_KEY_W, GLFW_KEY_Q});
    game.StepFrames(5);
    EXPECT_GT(currentCamera->position.y, before.y);
    EXPECT_GT(currentCamera->currentZoom, zoomBefore);
    Release({GLFW_KEY_LEFT_SHIFT, GLFW_KEY_W, GLFW_KEY_Q});
}

TEST_F(FreeCamGame, WheelZoomsWithinTheLimits)
{
    // The limits reached are FreeCam's own zoomMin of 0.1 and zoomMax of 5.
    game.MouseWheel(1);
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(currentCamera->currentZoom, 0.1f) << "one notch in is 100 zoom steps: clamped";
    game.MouseWheel(-1);
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(currentCamera->currentZoom, 5.0f);
}

TEST_F(FreeCamGame, RightDragKeepsTheGrabbedPointUnderTheCursor)
{
    game.PointAt(300, 200);
    game.StepFrames(3);
    // The world point under the cursor before the drag; after 4 moves of 40 by 25 pixels the same
    // point must be under it again.
    const Vec2f grabbed = ScreenToWorld();
    game.MouseButton(GLFW_MOUSE_BUTTON_RIGHT, true);
    game.StepFrames(3);
    for (int i = 0; i < 4; ++i)
    {
        game.MoveMouseBy(40, 25);
        game.StepFrames(2);
    }
    EXPECT_NE(currentCamera->position, Vec2f(0.0f, 0.0f)) << "the view moved";
    const Vec2f under = ScreenToWorld();
    EXPECT_NEAR(under.x, grabbed.x, 0.5f);
    EXPECT_NEAR(under.y, grabbed.y, 0.5f);
    game.MouseButton(GLFW_MOUSE_BUTTON_RIGHT, false);
    game.StepFrames(2);
}

TEST(CameraFollow, TheDefaultCameraFollowsTheShipButNotWhilePaused)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Entity* ship = MakeNewPlayerShip();
    ASSERT_NE(ship, nullptr);
    ship->GetComponent<Transform>()->position = {400.0f, 300.0f};
    SetCamera("DefaultCam");
    ASSERT_TRUE(currentCamera->lockedOnPlayerShip);

    pauseRequested = true;
    game.StepFrames(10);
    EXPECT_EQ(currentCamera->position, Vec2f(0.0f, 0.0f));

    pauseRequested = false;
    // Following takes many frames, so the loop ends as soon as the camera is near and gives up
    // after 400, leaving the checks below to fail.
    for (int frame = 0; frame < 400 && currentCamera->position.x < 390.0f; ++frame)
        game.StepFrames(1);
    EXPECT_NEAR(currentCamera->position.x, 400.0f, 10.0f);
    EXPECT_NEAR(currentCamera->position.y, 300.0f, 10.0f);
}
