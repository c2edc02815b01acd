#include "ui/UiSystem.h"

#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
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

constexpr float NoticeSeconds = 8.0f;

// A banner centred across the screen with its top at top, red for a problem and the deep
// teal of the game's panels for what an action did; returns where the next one may start
// below it. The UI library draws with programs of its own, so it shows even when
// the world's programs did not build.
float DrawBanner(const std::string& line, float top, UiSystem::NoticeKind kind = UiSystem::NoticeKind::Problem)
{
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const ImVec2 text = ImGui::CalcTextSize(line.c_str());
    const float pad = 12.0f;
    const float x = std::max(0.0f, (UiWidth() - text.x) * 0.5f);
    const float bottom = top + pad * 2.0f + text.y;
    const ImU32 fill = kind == UiSystem::NoticeKind::Problem ? IM_COL32(150, 24, 24, 235) : IM_COL32(14, 70, 84, 235);
    draw->AddRectFilled({x - pad, top}, {x + text.x + pad, bottom}, fill, 6.0f);
    draw->AddText({x, top + pad}, IM_COL32(255, 240, 230, 255), line.c_str());
    return bottom + pad * 0.5f;
}
}

void UiSystem::ShowNotice(std::string text, NoticeKind kind)
{
    notice = std::move(text);
    noticeKind = kind;
    noticeSeconds = NoticeSeconds;
}

UiSystem& UiSystem::Get()
{
    static UiSystem instance;
    return instance;
}

void UiSystem::Init()
{
    // Asks for each cursor picture at the start, with the same settings as Draw, rather than at
    // the first change of cursor.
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
// An unlisted tool name gets the same cursor as a plain left press.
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

// The order of the tests sets the priority: right button, left button, then tool. Both buttons
// held give cursorCamera, and a left press that is both erasing and blocked gives cursorErase. The
// tool's own cursor appears only with neither button held.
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
    // Counted in the frame time that runs on while paused, so a notice also goes in a menu.
    if (noticeSeconds > 0.0f)
    {
        noticeSeconds -= unpausedDeltaTime;
        if (noticeSeconds <= 0.0f)
            notice.clear();
    }
    toolColor = ToolColor(buildCursor.tool, paused);
    padNavigation.Update(InputSystem::Get().Frame(), frontWindows);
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
    // A program the world is drawn with did not build (a missing or damaged file): the
    // world stays black, so the player is told what is wrong and what to do.
    float top = 12.0f;
    if (!shaders.problem.empty())
        top = DrawBanner(shaders.problem, top);
    if (!notice.empty())
        DrawBanner(notice, top, noticeKind);
    ImGuiIO& io = ImGui::GetIO();
    io.MouseDrawCursor = false;
    // A player on the pad has no pointer; it shows again once the mouse moves.
    const Texture* image = GetTexture(cursorPath, 1, 1, true);
    if (image == nullptr || InputSystem::Get().Frame().padInUse)
        return;
    const float x = std::clamp(io.MousePos.x, 0.0f, UiWidth());
    const float y = std::clamp(io.MousePos.y, 0.0f, UiHeight());
    if (window != nullptr) // in pixels
        glfwSetCursorPos(window, x * uiScale, y * uiScale);
    const auto id = UiTextureId(*image);
    ImGui::GetForegroundDrawList()->AddImage(id, {x - CursorHalfSize, y - CursorHalfSize},
                                             {x + CursorHalfSize, y + CursorHalfSize});
}
