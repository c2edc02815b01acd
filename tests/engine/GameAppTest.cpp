#include "app/GameApp.h"

#include "engine/FrameState.h"
#include "engine/SavePath.h"
#include "graphics/WindowState.h"
#include "support/GameHarness.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>

TEST(GameApp, MouseMovementIsScaledBySensitivity)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(3);
    mouseSensitivity = 2.0f;
    // A copy is needed, because GetIO returns a reference to live data that the next frame
    // changes.
    const ImVec2 before = ImGui::GetIO().MousePos;
    game.MoveMouseBy(4, -2);
    game.StepFrames(1);
    const ImGuiIO& io = ImGui::GetIO();
    EXPECT_FLOAT_EQ(io.MouseDelta.x, 8.0f);
    EXPECT_FLOAT_EQ(io.MouseDelta.y, -4.0f);
    // Moving by 4 at sensitivity 2 gives 4 + 8 = 12; vertically, -2 gives -2 - 4 = -6.
    EXPECT_FLOAT_EQ(io.MousePos.x - before.x, 12.0f) << "the raw movement plus the scaled one";
    EXPECT_FLOAT_EQ(io.MousePos.y - before.y, -6.0f);

    const ImVec2 moved = io.MousePos;
    game.StepFrames(5);
    EXPECT_FLOAT_EQ(io.MousePos.x, moved.x) << "the cursor stops when the mouse stops";
    EXPECT_FLOAT_EQ(io.MousePos.y, moved.y);
}

TEST(GameApp, KeysReachTheGameThroughTheWindowSystem)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.StepFrames(2);
    // Key events pass through the X input method on their way in, a frame or so later.
    game.KeyDown(GLFW_KEY_W);
    game.StepFrames(3);
    EXPECT_EQ(glfwGetKey(window, GLFW_KEY_W), GLFW_PRESS);
    EXPECT_TRUE(ImGui::IsKeyDown(ImGuiKey_W));
    game.KeyUp(GLFW_KEY_W);
    game.StepFrames(3);
    EXPECT_FALSE(ImGui::IsKeyDown(ImGuiKey_W));
}

// A save cut short by a crash leaves its temporary; the next start clears it away and says so.
TEST(GameApp, StartUpClearsTheTemporariesOfWritesCutShort)
{
    std::filesystem::create_directories(SavePath("Saves"));
    std::ofstream(SavePath("Saves/ShipMainSave.json.tmp")) << "";
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath("Saves/ShipMainSave.json.tmp")));
    EXPECT_NE(game.TraceLog().find("Removed 1 unfinished save file(s)"), std::string::npos);
}
