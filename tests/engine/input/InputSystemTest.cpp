/*
 * Checks the window's key mode and ScreenToWorld, which maps a cursor position to the world
 * through the current camera. The tests start the whole game, write the camera's fields directly
 * and call UpdateAxes before converting. One test sets the cursor in the input frame; the other
 * passes cursor and window size as arguments.
 */
#include "engine/input/InputSystem.h"

#include "engine/FrameState.h"
#include "graphics/CameraManager.h"
#include "graphics/CameraMotion.h"
#include "graphics/ScreenSpace.h"
#include "graphics/WindowState.h"
#include "support/GameHarness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// With sticky keys GLFW keeps a press until glfwGetKey has reported it, so a key pressed and let
// go between two polls is not lost.
TEST(InputSystem, WindowUsesStickyKeys)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_STICKY_KEYS), GLFW_TRUE);
}

TEST(InputSystem, ScreenToWorldFollowsTheCameraThroughZoomAndRotation)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    ASSERT_NE(currentCamera, nullptr);
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);

    for (float zoom : {0.5f, 1.0f, 3.0f})
        for (float rotation : {0.0f, 0.7f, 3.1415927f, -2.0f})
        {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " rotation " << rotation);
            currentCamera->position = {120.0f, -40.0f};
            currentCamera->currentZoom = zoom;
            currentCamera->currentRotation = rotation;
            // The rotation was written straight into the camera, so its axes have to be brought up
            // to date before anything is converted.
            UpdateAxes(*currentCamera);

            InputSystem::Get().MutableFrame().cursor = {w / 2, h / 2};
            const Vec2f centre = ScreenToWorld();
            EXPECT_NEAR(centre.x, 120.0f, 0.05f);
            EXPECT_NEAR(centre.y, -40.0f, 0.05f);

            // A quarter of the window right and up from the centre lies along the screen's
            // own axes in the world, scaled by the zoom.
            InputSystem::Get().MutableFrame().cursor = {w * 0.75f, h * 0.25f};
            const Vec2f corner = ScreenToWorld();
            // The cursor at (0.75 w, 0.25 h) is w / 4 right of the centre and h / 4 above it,
            // since screen y grows downwards. A larger zoom covers more world per pixel, so zoom
            // multiplies here.
            const float along = w / 4 * zoom / windowScale;
            const float upward = h / 4 * zoom / windowScale;
            const float c = std::cos(rotation), s = std::sin(rotation);
            // This turns the offset (along, upward) by the camera's rotation. At half a turn c is
            // -1 and s about 0, so the point lands at about (120 - along, -40 - upward).
            EXPECT_NEAR(corner.x, 120.0f + along * c - upward * s, 0.05f);
            EXPECT_NEAR(corner.y, -40.0f + along * s + upward * c, 0.05f);
        }
}

TEST(InputSystem, ScreenToWorldIsAlwaysFinite)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    currentCamera->position = {120.0f, -40.0f};
    currentCamera->currentZoom = 1.0f;
    currentCamera->currentRotation = 0.0f;
    UpdateAxes(*currentCamera);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float lowest = -std::numeric_limits<float>::max();
    struct Case
    {
        const char* what;
        Vec2f cursor;
        int width, height;
        // When false, only finiteness is checked. (480, 351) is half of 960 by 702, so the centre
        // gives the camera's position by plain conversion; the other true cases must fall back to
        // it.
        bool cameraPosition; // the answer is the camera's own position
    };
    const Case cases[] = {
        {"the centre", {480.0f, 351.0f}, 960, 702, true},
        {"a corner", {0.0f, 0.0f}, 960, 702, false},
        {"no pointer (the UI library's -FLT_MAX)", {lowest, lowest}, 960, 702, true},
        {"a minimised window", {480.0f, 351.0f}, 0, 0, true},
        {"a cursor of NaN", {nan, 10.0f}, 960, 702, true},
    };
    for (const Case& c : cases)
    {
        // Passing the size in lets a 0 by 0 window be tried without minimising the real one.
        const Vec2f world = ScreenToWorld(c.cursor, c.width, c.height);
        EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y)) << c.what;
        if (c.cameraPosition)
        {
            EXPECT_NEAR(world.x, 120.0f, 0.05f) << c.what;
            EXPECT_NEAR(world.y, -40.0f, 0.05f) << c.what;
        }
    }
}
