/*
 * Starts the whole game and checks its fonts: load order, the default, scoped pushes, and a font
 * file that is gone. What was loaded is read from the trace log and what is in use from ImGui, so
 * the game has to be started first.
 */
#include "graphics/Fonts.h"

#include "graphics/GameFonts.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

TEST(Fonts, AllGameFontsLoadInOrderAndTheFirstIsTheDefault)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    std::vector<std::string> loaded;
    const std::string prefix = "[Loading] Loaded and cached font '";
    for (const std::string& line : game.TraceLines())
        if (line.starts_with(prefix))
            loaded.push_back(line.substr(prefix.size(), line.find('\'', prefix.size()) - prefix.size()));
    ASSERT_EQ(loaded.size(), GameFonts.size());
    for (std::size_t i = 0; i < GameFonts.size(); ++i)
        EXPECT_EQ(loaded[i], GameFonts[i].key);

    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    EXPECT_EQ(atlas->Fonts.Size, 28);
    EXPECT_EQ(ImGui::GetFont(), atlas->Fonts[0]);
    EXPECT_FLOAT_EQ(atlas->Fonts[7]->FontSize, 40.0f) << "KodeMono-SemiBold@30 is 40 px";
}

TEST(Fonts, PushingAnUnknownKeyPushesNothingAndTheStackStaysBalanced)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    // ImGui sets its current font when a frame begins, so one is opened by hand here and has to be
    // closed by EndFrame.
    ImGui::NewFrame();
    ImFont* before = ImGui::GetFont();
    {
        FontScope known("TooltipHeader");
        EXPECT_NE(ImGui::GetFont(), before);
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 32.0f);
        // Pushes nothing, so its destructor must not pop either. An extra pop would take away the
        // font of the outer scope.
        FontScope unknown("");
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 32.0f);
    }
    EXPECT_EQ(ImGui::GetFont(), before);
    ImGui::EndFrame();
    EXPECT_NE(game.TraceLog().find("[Loading] FAILURE - Font '' not found in cache"), std::string::npos);
}

TEST(Fonts, AMissingFontFileIsReportedAndTextStillDraws)
{
    // Removed before the start, because that is when the fonts are loaded.
    std::filesystem::remove(TestEnv().gameFolder + "/Assets/Font/Aldrich/Aldrich-Regular.ttf");
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    const std::string log = game.TraceLog();
    EXPECT_NE(log.find("[Loading] FAILURE - Failed to load font 'PixelOperatorMono@28' from "
                       "'Assets/Font/Aldrich/Aldrich-Regular.ttf'"),
              std::string::npos);
    // False means nothing was pushed, so no pop is owed.
    EXPECT_FALSE(PushFontByName("TooltipHeader"));
    EXPECT_TRUE(game.App().Running());
}
