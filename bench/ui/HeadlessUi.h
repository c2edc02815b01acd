#pragma once

#include "engine/FrameState.h"

#include <imgui.h>

// A UI context on a 1920 × 1080 screen with its font atlas built, so frames can be made
// without a window. Destroy it with ImGui::DestroyContext.
inline ImGuiIO& StartHeadlessUi()
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1920.0f, 1080.0f);
    screenWidth = 1920;
    screenHeight = 1080;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    return io;
}
