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
    if (!key.empty())
        scope.emplace(key);
}

void PlaceElementWindow(const Ui& element)
{
    const Vec2f at = AnchorPoint(element);
    ImGui::SetNextWindowPos(ImVec2(at.x - WindowPadding, at.y - WindowPadding));
    ImGui::SetNextWindowSize(ImVec2(element.size.x + 20.0f, element.size.y + 20.0f));
}

void BeginElementWindow(const std::string& name, ImGuiWindowFlags extraFlags)
{
    ImGui::Begin(name.c_str(), nullptr, ElementWindowFlags | extraFlags);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}
