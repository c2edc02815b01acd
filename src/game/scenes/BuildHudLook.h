#pragma once

// The station HUD's look, shared by its panel, its selectors and its tooltips.
#include <imgui.h>

namespace build_hud
{
inline constexpr ImVec4 SelectorFill{0.0f, 0.0f, 0.0f, 0.902f};
inline constexpr ImVec4 PanelFill{0.0f, 0.0f, 0.0f, 0.8235f};
inline constexpr ImVec4 ButtonFill{0.0f, 0.0f, 0.0f, 0.588f};
inline constexpr ImVec4 FrameBorder{0.7412f, 0.0f, 1.0f, 1.0f};
inline constexpr ImVec4 SelectedBorder{1.0f, 0.0f, 0.898f, 1.0f};
inline constexpr ImVec4 MoneyColor{0.0667f, 1.0f, 0.0f, 1.0f};
inline constexpr ImVec4 EnergyColor{0.0f, 0.8196f, 1.0f, 1.0f};
inline constexpr ImVec4 EnergyOverdrawn{1.0f, 0.2784f, 0.2784f, 1.0f};
inline constexpr ImVec4 EnergySpare{1.0f, 0.898f, 0.0f, 1.0f};
inline constexpr ImVec4 DeliveriesColor{0.9569f, 0.4706f, 0.0039f, 1.0f};
inline constexpr ImVec4 HealthColor{0.8627f, 0.8157f, 0.8784f, 1.0f};
inline constexpr ImVec4 DescriptionColor{0.0f, 0.5216f, 1.0f, 1.0f};
inline constexpr ImVec4 White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr ImVec4 Clear{0.0f, 0.0f, 0.0f, 0.0f};

// A point of the main window, from its top-left corner.
inline ImVec2 ViewportPoint(ImVec2 p)
{
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    return {origin.x + p.x, origin.y + p.y};
}
}
