/*
 * Gives UI elements their common window handling: font, placement, stacking and outline boxes. An
 * element calls PlaceElementWindow before BeginElementWindow, since the position and size apply to
 * the next window begun.
 */
#include "ui/UiWindow.h"

#include "ui/Ui.h"

#include <imgui_internal.h>

namespace
{
// The UI library's default window padding: the content starts this far inside.
constexpr float WindowPadding = 8.0f;
}

ElementFont::ElementFont(const std::string& key)
{
    // With an empty key the optional stays empty, so no font is set and none is restored at the
    // end.
    if (!key.empty())
        scope.emplace(key);
}

void PlaceElementWindow(const Ui& element)
{
    const Vec2f at = AnchorPoint(element);
    // An anchor point at (100, 50) puts the window at (92, 42), and the padding brings the content
    // back to the anchor.
    ImGui::SetNextWindowPos(ImVec2(at.x - WindowPadding, at.y - WindowPadding));
    // An element 100 wide gets a window of 120, which leaves 104 inside the default padding.
    ImGui::SetNextWindowSize(ImVec2(element.size.x + 20.0f, element.size.y + 20.0f));
}

void BeginElementWindow(const std::string& name, ImGuiWindowFlags extraFlags)
{
    ImGui::Begin(name.c_str(), nullptr, ElementWindowFlags | extraFlags);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

void DrawOutlineBox(float x, float y, float width, float height, const char* name, ImVec4 fillColor, float borderSize,
                    ImVec4 borderColor)
{
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    ImGui::SetNextWindowPos({origin.x + x, origin.y + y});
    ImGui::SetNextWindowSize({width, height});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fillColor);
    ImGui::PushStyleColor(ImGuiCol_Border, borderColor);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, borderSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    // ImGui's default minimum window size would enlarge a thin selection box.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1.0f, 1.0f});
    ImGui::Begin(name, nullptr,
                 ElementWindowFlags | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::End();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}
