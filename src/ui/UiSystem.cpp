#include "ui/UiSystem.h"

#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "ui/CursorImages.h"
#include "ui/UiTexture.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>

namespace
{
constexpr float CursorHalfSize = 25.0f;

// A program the world is drawn with did not build (a missing or damaged file): the world
// stays black, so the player is told across the top of the screen what is wrong and what to
// do. The UI library draws with programs of its own, so this still shows.
void DrawShaderProblem()
{
    if (shaders.problem.empty())
        return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const ImVec2 text = ImGui::CalcTextSize(shaders.problem.c_str());
    const float pad = 12.0f;
    const float x = std::max(0.0f, (static_cast<float>(screenWidth) - text.x) * 0.5f);
    draw->AddRectFilled({x - pad, pad}, {x + text.x + pad, pad * 3.0f + text.y}, IM_COL32(150, 24, 24, 235), 6.0f);
    draw->AddText({x, pad * 2.0f}, IM_COL32(255, 240, 230, 255), shaders.problem.c_str());
}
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

Color ToolColor(std::string_view tool, bool paused)
{
    if (paused)
        return {};
    if (tool == "Pencil")
        return {0.4078f, 0.8941f, 1.0f, 1.0f};
    if (tool == "Rectangle")
        return {0.8784f, 0.4706f, 0.0039f, 1.0f};
    if (tool == "Move")
        return {0.9216f, 1.0f, 0.0f, 1.0f};
    if (tool == "Delete")
        return {1.0f, 0.0f, 0.0f, 1.0f};
    return {};
}

namespace
{
std::string_view ToolCursor(std::string_view tool)
{
    if (tool == "Pencil")
        return "cursorPencil";
    if (tool == "Rectangle")
        return "cursorRectangle";
    if (tool == "Move")
        return "cursorMove";
    if (tool == "Delete")
        return "cursorDelete";
    return "cursorPressed";
}
}

std::string_view CursorFor(bool left, bool right, const BuildCursor& build, bool atStation, bool paused)
{
    if (right)
        return "cursorCamera";
    if (left)
        return build.erasing ? "cursorErase" : build.blocked ? "cursorNoBuild" : "cursorPressed";
    return atStation && !paused ? ToolCursor(build.tool) : "cursorDefault";
}

void UiSystem::Update(float)
{
    toolColor = ToolColor(buildCursor.tool, paused);
    const ImGuiIO& io = ImGui::GetIO();
    cursorPath = CursorImagePath(CursorFor(io.MouseDown[ImGuiMouseButton_Left], io.MouseDown[ImGuiMouseButton_Right],
                                           buildCursor, currentSceneKind == SceneKind::Station, paused));
}

void UiSystem::Draw()
{
    // Every element raises itself as it draws, so the scene's own elements, drawn in the
    // world's order, would otherwise cover a menu opened over them.
    for (const std::string& name : frontWindows)
        if (ImGuiWindow* raised = ImGui::FindWindowByName(name.c_str()))
            ImGui::BringWindowToDisplayFront(raised);
    DrawShaderProblem();
    ImGuiIO& io = ImGui::GetIO();
    io.MouseDrawCursor = false;
    const Texture* image = GetTexture(cursorPath, 1, 1, true);
    if (image == nullptr)
        return;
    const float x = std::clamp(io.MousePos.x, 0.0f, static_cast<float>(screenWidth));
    const float y = std::clamp(io.MousePos.y, 0.0f, static_cast<float>(screenHeight));
    if (window != nullptr)
        glfwSetCursorPos(window, x, y);
    const auto id = UiTextureId(*image);
    ImGui::GetForegroundDrawList()->AddImage(id, {x - CursorHalfSize, y - CursorHalfSize},
                                             {x + CursorHalfSize, y + CursorHalfSize});
}
