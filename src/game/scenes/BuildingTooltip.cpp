/*
 * Draws the information tooltip of a tile kind: heading, figures and description, one below the
 * other in a single ImGui tooltip. DrawBuildingTooltip uses its number both as an index into the
 * texts here and as a BuildingType for the cost and health tables, so the two orders have to
 * agree. TooltipHeading runs first because it measures the width at which TooltipDescription
 * wraps.
 */
#include "game/scenes/BuildHud.h"

#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHudLook.h"
#include "game/ships/BuildingType.h"
#include "game/ships/BuildingsConfig.h"
#include "graphics/Fonts.h"
#include "ui/OnScreen.h"
#include "ui/UiTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

namespace
{
using namespace build_hud;

struct TileInfo
{
    const char* title;
    const char* icon;
    const char* description;
};
// A row's position is its type number, so a row inserted in the middle would give the later kinds
// the wrong texts.
constexpr std::array<TileInfo, 7> TileInfoList = {{
    {"Generator", "Assets/Icon/iconTileGeneratorLarge.png", "Provides one Energy resource."},
    {"Shielding", "Assets/Icon/iconTileShieldingLarge.png", "Used to shield vital ship components."},
    {"Cargo", "Assets/Icon/iconTileCargoLarge.png", "Get paid out for each cargo tile on your ship."},
    {"Turret Port", "Assets/Icon/iconTileTurretPortLarge.png", "Allows a turret to be installed."},
    {"Control Room", "Assets/Icon/iconTileControlRoomLarge.png", "The ship core. The ultimate weakspot."},
    {"Boosters", "Assets/Icon/iconTileBoostLarge.png", "Increases your ship's boost duration."},
    {"Asteroid", "", "Rock from an asteroid field, fixed to the hull."},
}};

// "INFORMATION" over the kind's name; the width the description wraps at.
float TooltipHeading(const char* title)
{
    float wrap = 0.0f;
    {
        FontScope header("TooltipHeader");
        ImGui::TextUnformatted("INFORMATION");
        // Measured while the header font is active: a heading 240.4 pixels wide gives 241 + 80 =
        // 321.
        wrap = std::ceil(ImGui::CalcTextSize("INFORMATION").x) + 80.0f;
    }
    ImGui::Dummy({0.0f, 10.0f});
    {
        FontScope heading("TooltipSubHeader");
        ImGui::TextColored(SelectedBorder, "%s", title);
    }
    ImGui::Dummy({0.0f, 10.0f});
    return wrap;
}

// The kind's large icon, and beside it what a tile costs, how much it takes and the energy it
// draws.
void TooltipFigures(const char* icon, float cost, float health, int energy)
{
    UiImageOrSpace(icon, {110.0f, 110.0f});
    ImGui::SameLine(0.0f, 5.0f);
    // The group makes the three rows one item, so all of them stand to the right of the icon and
    // not just the first.
    ImGui::BeginGroup();
    {
        FontScope stats("TooltipStatText");
        UiImageOrSpace("Assets/Icon/iconMoneySmall.png", {30.0f, 30.0f});
        ImGui::SameLine();
        ImGui::TextColored(MoneyColor, "%s", GroupedWholeNumber(cost).c_str());
        ImGui::Dummy({0.0f, 2.0f});
        UiImageOrSpace("Assets/Icon/iconArmor.png", {30.0f, 30.0f});
        ImGui::SameLine();
        ImGui::TextColored(HealthColor, "%.0f", static_cast<double>(health));
        ImGui::Dummy({0.0f, 2.0f});
        UiImageOrSpace("Assets/Icon/iconEnergySmall.png", {30.0f, 30.0f});
        ImGui::SameLine();
        ImGui::TextColored(EnergyColor, "%d", energy);
    }
    ImGui::EndGroup();
    ImGui::Dummy({0.0f, 10.0f});
}

void TooltipDescription(const char* description, float wrap)
{
    // The wrap position counts from the window's left edge, so the 20 pixels of padding are part
    // of it: 321 leaves about 301 for the text.
    ImGui::PushTextWrapPos(wrap);
    {
        FontScope heading("TooltipSubHeader");
        ImGui::TextColored(DescriptionColor, "Description");
    }
    ImGui::Dummy({0.0f, 5.0f});
    {
        FontScope text("TooltipText");
        ImGui::TextUnformatted(description);
    }
    ImGui::PopTextWrapPos();
}
}

void DrawBuildingTooltip(int typeIndex)
{
    // Stays in place for a number outside the list, so the tooltip still opens, titled "ERROR".
    TileInfo info{"ERROR", "ERROR", ""};
    if (typeIndex >= 0 && typeIndex < static_cast<int>(TileInfoList.size()))
        info = TileInfoList[static_cast<std::size_t>(typeIndex)];
    else
        std::cerr << "Unknown Building Type\n";
    // The clamp keeps the cast within the enum: -1 becomes 0. The tables are still not asked for
    // it, because known is false and both figures stay 0.
    const BuildingType type = static_cast<BuildingType>(std::clamp(typeIndex, 0, BuildingTypeCount - 1));
    const bool known = typeIndex >= 0 && typeIndex < BuildingTypeCount;
    const float cost = known ? buildingCosts.at(type) : 0.0f;
    const float health = known ? buildingHealth.at(type) : 0.0f;
    // Only the boosters, number 5, show a draw; the other kinds show 0.
    const int energy = typeIndex == 5 ? boostEnergyCost : 0;

    // ImGui paints tooltips with the popup background and popup border size, so those are set
    // beside the window ones. They have to be pushed before the tooltip begins, and they cover the
    // selector's own style until popped.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, PanelFill);
    ImGui::PushStyleColor(ImGuiCol_PopupBg, PanelFill);
    ImGui::PushStyleColor(ImGuiCol_Border, FrameBorder);
    ImGui::PushStyleColor(ImGuiCol_Text, White);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {20.0f, 23.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1.0f, 1.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 2.0f);
    if (BeginTooltipOnScreen())
    {
        const float wrap = TooltipHeading(info.title);
        TooltipFigures(info.icon, cost, health, energy);
        TooltipDescription(info.description, wrap);
        ImGui::EndTooltip();
    }
    // Outside the if, so the pushes are undone even when no tooltip was opened; the counts must
    // match the pushes above.
    ImGui::PopStyleVar(6);
    ImGui::PopStyleColor(4);
}
