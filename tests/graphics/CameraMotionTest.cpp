/*
 * Checks the camera arithmetic by calling the functions directly, without a running game. The
 * tests work on copies from PlayerCamera, so changes to a camera do not carry over, and time steps
 * are passed in as plain numbers. Some state lives outside the camera: ComputeProjView depends on
 * currentCamera and the screen size, and FollowShip keeps its smoothed rate in cameraFollowRate,
 * so tests set these before the call.
 */
#include "graphics/CameraMotion.h"

#include "engine/FrameState.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace
{
Camera PlayerCamera()
{
    // Picked by position, so reordering the built-in list would change which camera is tested.
    Camera camera = BuiltInCameras()[2]; // FreeCam
    camera.currentZoom = 1.0f;
    return camera;
}

// Where a world point lands in normalised device coordinates.
std::array<float, 4> Project(const Mat4& m, float x, float y)
{
    return m * std::array<float, 4>{x * windowScale, y * windowScale, 0.0f, 1.0f};
}
}

TEST(CameraMotion, ProjectionShowsTheWindowSizedRectangleTimesTheZoom)
{
    screenWidth = 960;
    screenHeight = 702;
    windowScale = 1.0f;
    Camera camera = PlayerCamera();
    camera.position = {50.0f, -20.0f};
    currentCamera = &camera;
    for (float zoom : {1.0f, 2.0f})
    {
        camera.currentZoom = zoom;
        const Mat4 m = ComputeProjView();
        // The corners lie half a window times the zoom from the camera: at zoom 2, x runs from 50
        // - 960 = -910 to 50 + 960 = 1010, and these must land on -1 and 1.
        const auto low = Project(m, 50.0f - 480.0f * zoom, -20.0f - 351.0f * zoom);
        const auto high = Project(m, 50.0f + 480.0f * zoom, -20.0f + 351.0f * zoom);
        EXPECT_NEAR(low[0], -1.0f, 1e-5f) << zoom;
        EXPECT_NEAR(low[1], -1.0f, 1e-5f) << zoom;
        EXPECT_NEAR(high[0], 1.0f, 1e-5f) << zoom;
        EXPECT_NEAR(high[1], 1.0f, 1e-5f) << zoom;
    }
    // The pointer refers to a local camera, so it is cleared before that goes away.
    currentCamera = nullptr;
}

TEST(CameraMotion, WheelZoomIsClampedUnlessAModalPopupHoldsTheWheel)
{
    struct Case
    {
        // The signs are opposite: positive keys raise the zoom value and show more, while a
        // positive wheel lowers it.
        float zoom, keys, wheel;
        bool modal;
        float expected;
    };
    const Case cases[] = {
        {0.2f, 0, 1, false, 0.1f},  // one step in from 0.2 stops at zoomMin, not -99.8
        {4.0f, 0, -1, false, 5.0f}, // and out at zoomMax
        {1.0f, 1, 0, false, 2.0f},  // Shift+Q: + u × zoomSpeed (10 × 0.1)
        {4.5f, 1, 0, false, 5.0f},  // keys are clamped by the same step
        {1.0f, 0, 1, true, 1.0f},   // a modal popup: no wheel
        {4.5f, 1, 0, true, 5.5f},   // and no clamp either
    };
    for (const Case& c : cases)
    {
        Camera camera = PlayerCamera();
        camera.currentZoom = c.zoom;
        ZoomWithInput(camera, c.keys, c.wheel, c.modal, 0.1f);
        EXPECT_NEAR(camera.currentZoom, c.expected, 1e-5f) << c.zoom << " " << c.keys << " " << c.wheel;
    }
}

TEST(CameraMotion, KeyPanMovesAlongTheScreenAxesAtZoomTimesBaseSpeed)
{
    Camera camera = PlayerCamera();
    camera.currentZoom = 2.0f;
    // Base speed 500 × zoom 2 gives a speed of 1000, and 0.1 of that is 100.
    PanWithKeys(camera, {1.0f, 0.0f}, 0.1f);
    EXPECT_NEAR(camera.position.x, 100.0f, 1e-4f);
    EXPECT_NEAR(camera.position.y, 0.0f, 1e-4f);
    EXPECT_EQ(camera.currentSpeed, 1000.0f);

    // Turned a quarter, "up the screen" is world -x.
    camera.position = {};
    camera.currentRotation = 1.5707964f;
    // PanWithKeys moves along the stored axes, so they must be refreshed after currentRotation is
    // set by hand; up is then (-1, 0).
    UpdateAxes(camera);
    PanWithKeys(camera, {0.0f, 1.0f}, 0.1f);
    EXPECT_NEAR(camera.position.x, -100.0f, 1e-3f);
    EXPECT_NEAR(camera.position.y, 0.0f, 1e-3f);
}

TEST(CameraMotion, FollowRateTendsToFiveWhileCoastingAndToSpeedWhileThrusting)
{
    Camera camera = PlayerCamera();
    cameraFollowRate = 1.0f;
    // Coasting blends towards 5 by the time step: 5 × 0.1 + 1 × 0.9 = 1.4. The camera then covers
    // 1.4 × 0.1 = 0.14 of the gap of 100, so the rate is updated before the move.
    FollowShip(camera, {100.0f, 0.0f}, {300.0f, 0.0f}, false, 0.1f);
    EXPECT_NEAR(cameraFollowRate, 1.4f, 1e-5f);
    EXPECT_NEAR(camera.position.x, 14.0f, 1e-4f) << "14 % of the way";

    cameraFollowRate = 1.0f;
    camera.position = {};
    FollowShip(camera, {100.0f, 0.0f}, {300.0f, 400.0f}, true, 0.1f);
    EXPECT_NEAR(cameraFollowRate, 1.4f, 1e-5f) << "speed 500: 5 × 0.1 + 0.9 × 1";

    cameraFollowRate = 1.0f;
    FollowShip(camera, {100.0f, 0.0f}, {}, true, 0.0f);
    EXPECT_EQ(cameraFollowRate, 1.0f) << "paused: the camera stands still";
}

TEST(CameraMotion, ClampKeepsTheViewWithinHalfAWindowOfTheOrigin)
{
    Camera camera = PlayerCamera();
    camera.position = {700.0f, -400.0f};
    ClampNearShip(camera, 960, 703); // odd heights round down
    EXPECT_EQ(camera.position, Vec2f(480.0f, -351.0f));
}

TEST(CameraMotion, ShakeEndsExactlyWhereItStartedWithTheLockRestored)
{
    Camera camera = PlayerCamera();
    camera.position = {10.0f, 20.0f};
    camera.lockedOnPlayerShip = true;
    StartShake(camera, 3.0f, 0.15f);
    // StartShake has already stored the lock, so the end must bring back true and not this value.
    camera.lockedOnPlayerShip = false;

    StepShake(camera, 0.1f, false);
    EXPECT_TRUE(camera.shaking);
    EXPECT_NE(camera.position, Vec2f(10.0f, 20.0f));
    camera.position += Vec2f(50.0f, 50.0f); // followed the ship meanwhile
    StepShake(camera, 0.1f, true);
    EXPECT_TRUE(camera.shaking) << "a paused game does not shake";

    // Shaking time is now 0.1 + 0.1, past the 0.15 duration. The paused step above did not count,
    // or the shake would have ended there.
    StepShake(camera, 0.1f, false);
    EXPECT_FALSE(camera.shaking);
    EXPECT_EQ(camera.position, Vec2f(10.0f, 20.0f));
    EXPECT_TRUE(camera.lockedOnPlayerShip);
    EXPECT_EQ(camera.shakeIntensity, 0.0f);
}

TEST(CameraMotion, TurningKeepsTheAxesUnitAndPerpendicular)
{
    Camera camera = PlayerCamera();
    camera.rotationSpeed = 2.0f;
    TurnWithKeys(camera, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(camera.currentRotation, 0.5f);
    // The camera turns towards the negative of the ship's angle: for -0.5 the target is 0.5,
    // already reached. For 0.2 it is -0.2, giving 0.45 - 0.02 = 0.43.
    TurnWithShip(camera, -0.5f, 0.1f);
    EXPECT_FLOAT_EQ(camera.currentRotation, 0.5f) << "already keeps a ship at -0.5 pointing up";
    TurnWithShip(camera, 0.2f, 0.1f);
    EXPECT_NEAR(camera.currentRotation, 0.5f * 0.9f - 0.2f * 0.1f, 1e-6f);

    UpdateAxes(camera);
    EXPECT_NEAR(camera.right[0] * camera.right[0] + camera.right[1] * camera.right[1], 1.0f, 1e-6f);
    EXPECT_NEAR(camera.right[0] * camera.up[0] + camera.right[1] * camera.up[1], 0.0f, 1e-6f);
    EXPECT_NEAR(camera.right[0], std::cos(camera.currentRotation), 1e-6f);
    EXPECT_NEAR(camera.right[1], std::sin(camera.currentRotation), 1e-6f);
}

TEST(CameraMotion, FollowNeverSwingsPastTheShipAndRecoversFromABadVelocity)
{
    struct Case
    {
        float framesPerSecond;
        float shipSpeed;
    };
    // The ship sits at (1000, 0) and reports a speed; the camera closes in from the origin.
    for (const Case c : {Case{60.0f, 100.0f}, Case{60.0f, 6000.0f}, Case{10.0f, 100.0f}, Case{10.0f, 6000.0f}})
    {
        Camera camera = PlayerCamera();
        cameraFollowRate = 1.0f;
        const float d = 1.0f / c.framesPerSecond;
        float distance = 1000.0f;
        for (int frame = 0; frame < 200; ++frame)
        {
            // The share of the gap covered is rate × time step, so at 10 frames per second a rate
            // above 10 would jump past the ship unless the step is limited. The distance may
            // therefore shrink or stay, but not grow or turn negative.
            FollowShip(camera, {1000.0f, 0.0f}, {c.shipSpeed, 0.0f}, true, d);
            const float now = 1000.0f - camera.position.x;
            ASSERT_GE(now, 0.0f) << c.framesPerSecond << " fps, speed " << c.shipSpeed << ": passed the ship";
            ASSERT_LE(now, distance) << c.framesPerSecond << " fps, speed " << c.shipSpeed << ", frame " << frame;
            distance = now;
        }
    }

    Camera camera = PlayerCamera();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Vec2f bad : {Vec2f{nan, 0.0f}, Vec2f{infinity, 0.0f}})
    {
        cameraFollowRate = 1.0f;
        camera.position = {};
        FollowShip(camera, {100.0f, 0.0f}, bad, true, 0.016f);
        // The rate is carried from frame to frame, so a NaN let in by the bad velocity would spoil
        // this good step too.
        FollowShip(camera, {100.0f, 0.0f}, {300.0f, 0.0f}, true, 0.016f);
        EXPECT_TRUE(std::isfinite(cameraFollowRate)) << bad.x;
        EXPECT_TRUE(std::isfinite(camera.position.x)) << bad.x;
    }
}
