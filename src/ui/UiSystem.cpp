#include "ui/UiSystem.h"

#include "engine/FrameState.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "ui/CursorImages.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace
{
constexpr float CursorHalfSize = 25.0f;
}

UiSystem& UiSystem::Get()
{
    static UiSystem instance;
    return instance;
}

void UiSystem::Init()
{
    for (const CursorImage& cursor : CursorImages)
        GetTexture(std::string(CursorFolder) + std::string(cursor.file), 1, 1, true);
    cursorPath = CursorImagePath("cursorDefault");
}

void UiSystem::Update(float)
{
    const ImGuiIO& io = ImGui::GetIO();
    const bool left = io.MouseDown[ImGuiMouseButton_Left];
    const bool right = io.MouseDown[ImGuiMouseButton_Right];
    if (right)
        cursorPath = CursorImagePath("cursorCamera");
    else if (left)
        cursorPath = CursorImagePath("cursorPressed");
    else
        cursorPath = CursorImagePath("cursorDefault");
}

void UiSystem::Draw()
{
    ImGuiIO& io = ImGui::GetIO();
    io.MouseDrawCursor = false;
    const Texture* image = GetTexture(cursorPath, 1, 1, true);
    if (image == nullptr)
        return;
    const float x = std::clamp(io.MousePos.x, 0.0f, static_cast<float>(screenWidth));
    const float y = std::clamp(io.MousePos.y, 0.0f, static_cast<float>(screenHeight));
    if (window != nullptr)
        glfwSetCursorPos(window, x, y);
    const auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(BoundName(*image)));
    ImGui::GetForegroundDrawList()->AddImage(id, {x - CursorHalfSize, y - CursorHalfSize},
                                             {x + CursorHalfSize, y + CursorHalfSize});
}
