// A missing shader file leaves the world black: the player is told on the screen, and the
// trace says which file and what to do.
#include "graphics/ShaderPrograms.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ShaderProblem, AMissingShaderIsSaidOnTheScreenAndInTheTrace)
{
    const fs::path shader = fs::path(TestEnv().gameFolder) / "Shaders" / "Postprocessor.frag";
    const fs::path aside = shader.string() + ".aside";
    fs::rename(shader, aside);
    {
        GameHarness game;
        ASSERT_EQ(game.Start(), 0) << "the game still starts";
        game.StepFrames(3); // the first frames enter full screen
        const GameHarness::Image frame = game.CaptureFrame();
        EXPECT_NE(game.TraceLog().find("[ERROR] The shader Shaders/Postprocessor.frag is missing; the game cannot "
                                       "draw its world without it. Reinstall the game."),
                  std::string::npos);
        EXPECT_EQ(shaders.problem, "The shader Shaders/Postprocessor.frag is missing. Reinstall the game.");
        frame.Keep("shader-problem.png");
        const std::uint32_t banner = frame.Pixel(frame.width / 2, 18);
        EXPECT_GT(banner >> 24 & 0xFF, 110u) << std::hex << banner << ": the banner's red across the top";
        EXPECT_LT(banner >> 16 & 0xFF, 60u) << std::hex << banner;
        game.Stop();
    }
    fs::rename(aside, shader);

    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    EXPECT_TRUE(shaders.problem.empty()) << "with the file back, nothing is said";
    game.Stop();
}
