/*
 * Draws one bar at the bottom centre of the screen for both phases of the ship's boost timer,
 * judged by the timer's sign.
 */
#include "game/scenes/BoostBar.h"

#include "engine/FrameState.h"
#include "game/economy/AugmentType.h"
#include "game/ships/Ship.h"
#include "graphics/Fonts.h"

#include <imgui.h>

void DrawBoostBar(const Ship& ship)
{
    const float t = ship.boostTimer;
    const float m = ship.MaxBoostTime();
    const float c = ship.augments.Value(AugmentType::BoostCooldown);
    // Nothing is drawn without boost time, which also keeps the division below from meeting zero.
    if (m == 0.0f)
        return;
    // A negative timer is measured against the cooldown, so -2 of 8 fills a quarter; otherwise 3
    // of 4 fills three quarters.
    const float f = t < 0.0f ? t / -c : t / m;
    // 200 is half the bar's width; 50 is its height and 20 the gap below.
    ImGui::SetNextWindowPos({UiWidth() * 0.5f - 200.0f, UiHeight() - 50.0f - 20.0f});
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram,
                          f < 1.0f ? ImVec4{0.0f, 1.0f, 1.0f, 0.5f} : ImVec4{0.0f, 1.0f, 1.0f, 0.9f});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, {0.0f, 0.0f, 0.0f, 0.6f});
    ImGui::PushStyleColor(ImGuiCol_Border, {1.0f, 1.0f, 1.0f, 1.0f});
    ImGui::PushStyleColor(ImGuiCol_Text, {1.0f, 1.0f, 1.0f, 1.0f});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, {0.0f, 0.0f, 0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 3.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    {
        FontScope font("PlayerStatsMoneySymbol");
        const ImGuiWindowFlags flags =
            ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
            ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
            ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs;
        if (ImGui::Begin("BoostBar", nullptr, flags))
            ImGui::ProgressBar(f, {400.0f, 50.0f});
        // ImGui wants End even when Begin returns false.
        ImGui::End();
    }
    // Both counts must match the pushes above, or the style leaks into later windows.
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(5);
}
