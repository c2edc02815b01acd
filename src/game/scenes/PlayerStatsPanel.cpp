/*
 * Draws the money, energy and delivery figures in a small window at the top left that sizes itself
 * to its content. DrawPlayerStats reads the player's ship and its controller afresh on each call,
 * turns the numbers into text and colours with the small helpers, and lays out three icon lines; a
 * line that reports the pointer over it gets a tooltip. The same pass sets the build cursor's
 * blocked flag from the player's money.
 */
#include "game/scenes/BuildHud.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHudLook.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "graphics/Fonts.h"
#include "ui/OnScreen.h"
#include "ui/UiSystem.h"
#include "ui/UiTexture.h"

#include <string>

namespace
{
using namespace build_hud;

constexpr float StatsIcon = 50.0f;

// Tooltips of the stats panel: a coloured heading, then its explanation on the same line.
void StatTooltip(const char* heading, ImVec4 color, const char* text)
{
    if (!BeginTooltipOnScreen())
        return;
    {
        // The inner block ends the heading's font before the explanation is drawn.
        FontScope font("LevelSelectTooltipHeader");
        ImGui::TextColored(color, "%s", heading);
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(text);
    ImGui::EndTooltip();
}

// One line of the panel: a 50 × 50 icon, then figures drawn by the caller. True when the
// pointer is over the icon or any of the figures.
template <typename Figures>
bool StatLine(const char* icon, Figures figures)
{
    UiImageOrSpace(icon, {StatsIcon, StatsIcon});
    // IsItemHovered asks about the last item drawn, so the icon's answer must be taken before the
    // figures are added.
    bool hovered = ImGui::IsItemHovered();
    ImGui::SameLine(0.0f, 4.0f);
    FontScope font("PlayerStatsTest");
    ImGui::AlignTextToFramePadding();
    // The figures are centred on the icon's height.
    const float lift = (StatsIcon - ImGui::GetTextLineHeight()) * 0.5f;
    // With a 30-pixel line the lift is (50 - 30) / 2 = 10. The line height is that of the current
    // font, so the font must be set before this.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + lift);
    // The group makes one item of several figures, so the hover test after EndGroup covers them
    // all.
    ImGui::BeginGroup();
    figures();
    ImGui::EndGroup();
    hovered = hovered || ImGui::IsItemHovered();
    return hovered;
}

void Fraction(int current, ImVec4 currentColor, int total, ImVec4 totalColor)
{
    ImGui::TextColored(currentColor, "%d", current);
    ImGui::SameLine(0.0f, 0.0f);
    ImGui::TextColored(White, "/");
    ImGui::SameLine(0.0f, 0.0f);
    ImGui::TextColored(totalColor, "%d", total);
}
}

// The fraction is cut off, not rounded, and the sign is kept apart from the digits: -1234.9 gives
// "-1,234".
std::string GroupedWholeNumber(float value)
{
    const long long whole = static_cast<long long>(value);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string grouped = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in where the number of digits left is a multiple of three: for 1234567 at i
        // = 1 (six left) and i = 4 (three left). Without the test on i, 123456 would begin with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

int DeliveriesMade(int currentLevel)
{
    return currentLevel - 1;
}

// Of a total of 10, a usage of 8 is spare, 10 is the plain energy colour and 12 is overdrawn.
ImVec4 EnergyUsageColor(int usage, int total)
{
    if (usage == total)
        return EnergyColor;
    return total < usage ? EnergyOverdrawn : EnergySpare;
}

void DrawPlayerStats()
{
    Entity* player = EntityManager::Get().GetPlayerShip();
    const Ship* ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
    const PlayerShipController* controller = player != nullptr ? player->GetComponent<PlayerShipController>() : nullptr;
    // Without a ship or its controller nothing is drawn, and the cursor's blocked flag keeps its
    // last value.
    if (ship == nullptr || controller == nullptr)
        return;
    // The cursor's "no build" picture: the purse cannot pay for the cheapest tile.
    UiSystem::Get().buildCursor.blocked = controller->money < 5.0f;
    const int total = ship->PowerOutput();
    const int usage = total - ship->FreeEnergy();

    ImGui::SetNextWindowPos(ViewportPoint({10.0f, 10.0f}));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, PanelFill);
    ImGui::PushStyleColor(ImGuiCol_Border, FrameBorder);
    ImGui::PushStyleColor(ImGuiCol_Text, White);
    ImGui::PushStyleColor(ImGuiCol_PopupBg, PanelFill);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {15.0f, 18.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1.0f, 1.0f});
    ImGui::Begin("PlayerStats", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    const std::string money = GroupedWholeNumber(controller->money);
    if (StatLine("Assets/Icon/iconMoney.png", [&] { ImGui::TextColored(MoneyColor, "%s", money.c_str()); }))
        StatTooltip("MONEY", MoneyColor, "  Used to build your Ship");
    ImGui::Dummy({0.0f, 10.0f});
    if (StatLine("Assets/Icon/iconEnergy.png",
                 [&] { Fraction(usage, EnergyUsageColor(usage, total), total, EnergyColor); }))
        StatTooltip("ENERGY", EnergyColor, "  Powers your Ship   ( Usage / Total )");
    ImGui::Dummy({0.0f, 10.0f});
    if (StatLine("Assets/Icon/iconLevel.png",
                 [&] {
                     Fraction(DeliveriesMade(controller->currentLevel), DeliveriesColor, maximumLevel, DeliveriesColor);
                 }))
        StatTooltip("STATION", DeliveriesColor, "  Cargo deliveries remaining   ( Current / Total )");
    ImGui::End();
    // The counts must match the pushes above, five variables and four colours, or the style leaks
    // into later windows.
    ImGui::PopStyleVar(5);
    ImGui::PopStyleColor(4);
}
