#include "ui/OnScreen.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>

namespace
{
// Right of the pointer by the width of its picture, and a little below its tip: where the UI
// library puts a tooltip that fits there.
constexpr ImVec2 TooltipOffset{24.0f, 10.0f};
constexpr float PointerGap = 24.0f;

float Slid(float at, float size, float low, float high)
{
    return std::max(low, std::min(at, high - size));
}

// The screen less the library's safe-area padding, in window pixels.
void ScreenBounds(ImVec2& low, ImVec2& high)
{
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 padding = ImGui::GetStyle().DisplaySafeAreaPadding;
    low = {viewport->Pos.x + padding.x, viewport->Pos.y + padding.y};
    high = {viewport->Pos.x + viewport->Size.x - padding.x, viewport->Pos.y + viewport->Size.y - padding.y};
}

void PlaceNext(const ImGuiWindow* last, ImVec2 wanted)
{
    // A tooltip's first frame is measured, not shown; until then its size is unknown.
    if (last == nullptr)
    {
        ImGui::SetNextWindowPos(wanted);
        return;
    }
    ImVec2 low;
    ImVec2 high;
    ScreenBounds(low, high);
    ImGui::SetNextWindowPos(TooltipCorner(wanted, last->Size, ImGui::GetIO().MousePos, low, high, PointerGap));
}
}

ImVec2 TooltipCorner(ImVec2 wanted, ImVec2 size, ImVec2 pointer, ImVec2 low, ImVec2 high, float gap)
{
    ImVec2 corner = wanted;
    if (corner.x < low.x || corner.x + size.x > high.x)
    {
        const float left = pointer.x - gap - size.x;
        corner.x = corner.x + size.x > high.x && left >= low.x ? left : Slid(corner.x, size.x, low.x, high.x);
    }
    if (corner.y < low.y || corner.y + size.y > high.y)
    {
        // Beside the pointer the box may slide up or down freely; over it, it goes above.
        const bool overPointer = corner.x < pointer.x && corner.x + size.x > pointer.x;
        const float above = pointer.y - gap - size.y;
        corner.y =
            overPointer && corner.y + size.y > high.y && above >= low.y ? above : Slid(corner.y, size.y, low.y, high.y);
    }
    return corner;
}

bool BeginTooltipOnScreen()
{
    // The library names its tooltip windows by how many have been replaced this frame.
    char name[24];
    std::snprintf(name, sizeof name, "##Tooltip_%02d", GImGui->TooltipOverrideCount);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    PlaceNext(ImGui::FindWindowByName(name), {mouse.x + TooltipOffset.x, mouse.y + TooltipOffset.y});
    return ImGui::BeginTooltip();
}

void PlaceTooltipOnScreen(const char* window, ImVec2 wanted)
{
    PlaceNext(ImGui::FindWindowByName(window), wanted);
}
