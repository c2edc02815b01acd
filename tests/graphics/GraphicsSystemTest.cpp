/*
 * Checks the window's size and scale, the shader programs and the handling of a minimised window
 * by reading the process-wide values the graphics code keeps. Mode changes are followed by a few
 * frames before the sizes are read. The resize and minimise tests call the window callbacks
 * directly, standing in for the window system.
 */
#include "graphics/GraphicsSystem.h"

#include "engine/FrameState.h"
#include "graphics/GL.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/WindowState.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

// The test display is 1920 x 1080.
TEST(GraphicsSystem, OpensHalfTheDesktopThenGoesFullScreenOnTheFirstFrame)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // Only the width is halved: 960 is 1920 / 2, while 702 is 0.65 of 1080.
    EXPECT_EQ(initialWidth, 960);
    EXPECT_EQ(initialHeight, 702);
    EXPECT_FALSE(isFullscreen);
    for (unsigned program :
         {shaders.color, shaders.texture, shaders.instancedTexture, shaders.postprocessor, shaders.postprocessorUI,
          shaders.clouds, shaders.poison, shaders.particle, shaders.projectile})
        EXPECT_NE(program, 0u);

    game.StepFrames(3);
    EXPECT_TRUE(isFullscreen);
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(screenWidth, 1920);
    EXPECT_EQ(screenHeight, 1080);
    // The scale matches the ratio of the widths, 1920 / 960 = 2, and not that of the heights, 1080
    // / 702, which is about 1.54.
    EXPECT_FLOAT_EQ(windowScale, 2.0f);

    ToggleFullscreen();
    game.StepFrames(3);
    EXPECT_FALSE(isFullscreen);
    EXPECT_EQ(screenWidth, 960);
    EXPECT_EQ(screenHeight, 702);
    EXPECT_FLOAT_EQ(windowScale, 1.0f);
}

TEST(GraphicsSystem, ReportsMissingBindlessTexturesOnlyWhenTheContextLacksThem)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // The test passes on either kind of driver: it asks only that the log line appears exactly
    // when the flag is false.
    const bool reported = game.TraceLog().find(" [OpenGL] Bindless Textures Not Supported") != std::string::npos;
    EXPECT_EQ(reported, !bindlessSupported);
    EXPECT_TRUE(vSync);
}

TEST(GraphicsSystem, ABrokenShaderPrintsItsLogLeavesProgramZeroAndTheGameRunsOn)
{
    // The temporary stream closes at the end of this statement, so the broken source is fully on
    // disk before Start reads the shaders.
    std::ofstream(TestEnv().gameFolder + "/Shaders/Texture.frag") << "#version 330 core\nthis is not glsl\n";
    testing::internal::CaptureStdout();
    GameHarness game;
    const int code = game.Start();
    // Capture ends before the first assertion, so a failed start cannot leave stdout captured for
    // later tests.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(shaders.texture, 0u);
    // One bad file costs both texture programs, while the color program still has to be built.
    EXPECT_EQ(shaders.instancedTexture, 0u);
    EXPECT_NE(shaders.color, 0u);
    EXPECT_NE(out.find("error"), std::string::npos) << out;
    game.StepFrames(3);
    EXPECT_TRUE(game.App().Running());
}

TEST(GraphicsSystem, TheWorldProgramsKnowTheWindowScaleBeforeAnyResizeAndIgnoreAMinimisedSize)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // No frame has run, so no resize event has arrived yet.
    for (unsigned program : {shaders.instancedTexture, shaders.projectile, shaders.particle})
    {
        // Starts at 0 so that a program without this uniform, for which the query writes nothing,
        // fails the check above zero.
        float windowDim = 0.0f;
        glGetUniformfv(program, glGetUniformLocation(program, "windowDim"), &windowDim);
        EXPECT_FLOAT_EQ(windowDim, windowScale) << "program " << program;
        EXPECT_GT(windowDim, 0.0f);
    }

    game.StepFrames(3);
    const int width = screenWidth, height = screenHeight;
    const float scale = windowScale;
    // GLFW reports a 0 x 0 framebuffer when a window is minimised. The last real size and scale
    // must survive it, or later frames would work with an empty screen.
    OnFramebufferResize(window, 0, 0);
    EXPECT_EQ(screenWidth, width);
    EXPECT_EQ(screenHeight, height);
    EXPECT_EQ(windowScale, scale);
}

// The minimised window is known from the window system's event: while it says so, every
// update hands the pause to the game; restored, nothing more.
TEST(GraphicsSystem, TheIconifyEventAloneSaysTheWindowIsMinimised)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    int calls = 0;
    // The replacement handler below refers to the local counter, so the original is kept and put
    // back at the end. The counter is destroyed before the game is, and a handler left in place
    // would then point at a dead variable.
    const std::function<void()> kept = GraphicsSystem::Get().onMinimised;
    GraphicsSystem::Get().onMinimised = [&calls] { ++calls; };
    game.StepFrames(2);
    EXPECT_EQ(calls, 0) << "a window never minimised";
    OnWindowIconified(window, GLFW_TRUE);
    game.StepFrames(3);
    // Three frames give exactly three calls, so the event itself must not call the handler; that
    // would make four.
    EXPECT_EQ(calls, 3) << "once each update while minimised";
    OnWindowIconified(window, GLFW_FALSE);
    game.StepFrames(2);
    EXPECT_EQ(calls, 3) << "restored";
    GraphicsSystem::Get().onMinimised = kept;
}
