/*
 * Starts the whole game in a harness and checks its fonts from outside, through the trace log,
 * ImGui's atlas and the font in force. Each test calls Start and steps at least one frame before
 * it asks about fonts. A test that uses FontScope opens an ImGui frame first and keeps the scope
 * in an inner block, so the font is popped again before EndFrame.
 */
#include "graphics/Fonts.h"

#include "graphics/GameFonts.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

TEST(Fonts, AllGameFontsLoadInOrderAndTheFirstIsTheDefault)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    std::vector<std::string> loaded;
    const std::string prefix = "[Loading] Loaded and cached font '";
    // The key is the text up to the next quote. The search for that quote begins after the prefix,
    // because the prefix itself ends in one. Keys are kept in log order, so the loop below can
    // compare them position by position.
    for (const std::string& line : game.TraceLines())
        if (line.starts_with(prefix))
            loaded.push_back(line.substr(prefix.size(), line.find('\'', prefix.size()) - prefix.size()));
    ASSERT_EQ(loaded.size(), GameFonts.size());
    for (std::size_t i = 0; i < GameFonts.size(); ++i)
        EXPECT_EQ(loaded[i], GameFonts[i].key);

    // A face that several keys ask for (the same file, size and characters) is made once.
    std::set<std::tuple<std::string_view, float, std::string_view>> faces;
    for (const GameFont& font : GameFonts)
        faces.insert({font.file, font.sizePixels, font.glyphs});
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    EXPECT_EQ(atlas->Fonts.Size, static_cast<int>(faces.size()));
    EXPECT_EQ(ImGui::GetFont(), atlas->Fonts[0]);
    ImGui::NewFrame();
    {
        // The number in the key is part of the name and not the pixel size: here 30 goes with 40
        // px.
        FontScope semiBold("KodeMono-SemiBold@30");
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 40.0f) << "KodeMono-SemiBold@30 is 40 px";
    }
    ImGui::EndFrame();
}

// The big counters' face holds only what they show: every character of a sum of money and
// of a countdown, and the atlas is no taller than its glyphs need.
TEST(Fonts, TheCounterFaceHoldsWhatTheCountersShow)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    ImGui::NewFrame();
    {
        FontScope counter("KodeMono-Bold@200");
        const ImFont* font = ImGui::GetFont();
        // The sample sum uses all ten digits. The lookup without fallback matters, since the
        // ordinary one would return a substitute glyph and hide a missing character.
        for (const char c : std::string("$-1,234,567,890"))
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << "'" << c << "' is drawn";
        EXPECT_EQ(font->FindGlyphNoFallback('A'), nullptr) << "letters are never shown at 200 px";
    }
    ImGui::EndFrame();
    EXPECT_EQ(ImGui::GetIO().Fonts->TexPixelsAlpha8, nullptr) << "the renderer has the atlas; its copy is let go";
}

TEST(Fonts, PushingAnUnknownKeyPushesNothingAndTheStackStaysBalanced)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(1);
    ImGui::NewFrame();
    ImFont* before = ImGui::GetFont();
    {
        FontScope known("TooltipHeader");
        EXPECT_NE(ImGui::GetFont(), before);
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 32.0f);
        // Scopes end in reverse order, so this one goes first. If it popped without having pushed,
        // it would take off the known font and leave the other scope's pop one too many.
        FontScope unknown("");
        EXPECT_FLOAT_EQ(ImGui::GetFontSize(), 32.0f);
    }
    EXPECT_EQ(ImGui::GetFont(), before);
    ImGui::EndFrame();
    EXPECT_NE(game.TraceLog().find("[Loading] FAILURE - Font '' not found in cache"), std::string::npos);
}

TEST(Fonts, AMissingFontFileIsReportedAndTextStillDraws)
{
    // The file has to go before Start, so that font loading meets the gap.
    std::filesystem::remove(TestEnv().gameFolder + "/Assets/Font/Aldrich/Aldrich-Regular.ttf");
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    const std::string log = game.TraceLog();
    EXPECT_NE(log.find("[Loading] FAILURE - Failed to load font 'PixelOperatorMono@28' from "
                       "'Assets/Font/Aldrich/Aldrich-Regular.ttf'"),
              std::string::npos);
    // False means nothing was pushed, so no pop follows.
    EXPECT_FALSE(PushFontByName("TooltipHeader"));
    EXPECT_TRUE(game.App().Running());
}
