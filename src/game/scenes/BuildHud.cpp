#include "game/scenes/BuildHud.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "graphics/Fonts.h"
#include "graphics/WindowState.h"
#include "ui/OnScreen.h"
#include "ui/UiSystem.h"
#include "ui/UiTexture.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>

BuildHud buildHud;

namespace
{
constexpr ImVec4 SelectorFill{0.0f, 0.0f, 0.0f, 0.902f};
constexpr ImVec4 PanelFill{0.0f, 0.0f, 0.0f, 0.8235f};
constexpr ImVec4 ButtonFill{0.0f, 0.0f, 0.0f, 0.588f};
constexpr ImVec4 FrameBorder{0.7412f, 0.0f, 1.0f, 1.0f};
constexpr ImVec4 SelectedBorder{1.0f, 0.0f, 0.898f, 1.0f};
constexpr ImVec4 MoneyColor{0.0667f, 1.0f, 0.0f, 1.0f};
constexpr ImVec4 EnergyColor{0.0f, 0.8196f, 1.0f, 1.0f};
constexpr ImVec4 EnergyOverdrawn{1.0f, 0.2784f, 0.2784f, 1.0f};
constexpr ImVec4 EnergySpare{1.0f, 0.898f, 0.0f, 1.0f};
constexpr ImVec4 DeliveriesColor{0.9569f, 0.4706f, 0.0039f, 1.0f};
constexpr ImVec4 HealthColor{0.8627f, 0.8157f, 0.8784f, 1.0f};
constexpr ImVec4 DescriptionColor{0.0f, 0.5216f, 1.0f, 1.0f};
constexpr ImVec4 White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr ImVec4 Clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr float StatsIcon = 50.0f;
constexpr const char* TileSelectorWindow = "Building Select";

struct TileButton
{
    const char* name;
    const char* icon;
    int tooltip;
};
constexpr std::array<TileButton, BuildHud::TileButtons> TileButtonList = {{
    {"AttachmentPort", "Assets/Icon/iconTileTurretPort.png", 3},
    {"CargoTile", "Assets/Icon/iconTileCargo.png", 2},
    {"ShieldingTile", "Assets/Icon/iconTileShielding.png", 1},
    {"GeneratorTile", "Assets/Icon/iconTileGenerator.png", 0},
    {"BoostTile", "Assets/Icon/iconTileBoost.png", 5},
}};

struct ToolButton
{
    const char* name;
    const char* icon;
    float tooltipWidth;
};
constexpr std::array<ToolButton, BuildHud::ToolButtons> ToolButtonList = {{
    {"Pencil", "Assets/Icon/iconToolPencil.png", 442.0f},
    {"Rectangle", "Assets/Icon/iconToolRectangle.png", 494.0f},
    {"Move", "Assets/Icon/iconToolMove.png", 394.0f},
    {"Delete", "Assets/Icon/iconToolDelete.png", 589.0f},
}};

struct TileInfo
{
    const char* title;
    const char* icon;
    const char* description;
};
constexpr std::array<TileInfo, 7> TileInfoList = {{
    {"Generator", "Assets/Icon/iconTileGeneratorLarge.png", "Provides one Energy resource."},
    {"Shielding", "Assets/Icon/iconTileShieldingLarge.png", "Used to shield vital ship components."},
    {"Cargo", "Assets/Icon/iconTileCargoLarge.png", "Get paid out for each cargo tile on your ship."},
    {"Turret Port", "Assets/Icon/iconTileTurretPortLarge.png", "Allows a turret to be installed."},
    {"Control Room", "Assets/Icon/iconTileControlRoomLarge.png", "The ship core. The ultimate weakspot."},
    {"Boosters", "Assets/Icon/iconTileBoostLarge.png", "Increases your ship's boost duration."},
    {"Asteroid", "INSERT FILEPATH HERE", "INSERT TEXT HERE"},
}};

// An icon file's variant: "50" (dimmed) or "60" (highlighted) before ".png".
std::string Variant(const std::string& path, const char* suffix)
{
    const std::size_t dot = path.rfind(".png");
    return dot == std::string::npos ? path : path.substr(0, dot) + suffix + ".png";
}

ImVec2 ViewportPoint(ImVec2 p)
{
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    return {origin.x + p.x, origin.y + p.y};
}

// Tooltips of the stats panel: a coloured heading, then its explanation on the same line.
void StatTooltip(const char* heading, ImVec4 color, const char* text)
{
    if (!BeginTooltipOnScreen())
        return;
    {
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
    bool hovered = ImGui::IsItemHovered();
    ImGui::SameLine(0.0f, 4.0f);
    FontScope font("PlayerStatsTest");
    ImGui::AlignTextToFramePadding();
    // The figures are centred on the icon's height.
    const float lift = (StatsIcon - ImGui::GetTextLineHeight()) * 0.5f;
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + lift);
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

// The selectors' shared look, pushed for one window.
class SelectorStyle
{
public:
    SelectorStyle(float paddingX, float paddingY)
    {
        ImGui::PushStyleColor(ImGuiCol_WindowBg, SelectorFill);
        ImGui::PushStyleColor(ImGuiCol_Border, FrameBorder);
        ImGui::PushStyleColor(ImGuiCol_Text, White);
        ImGui::PushStyleColor(ImGuiCol_TitleBg, PanelFill);
        ImGui::PushStyleColor(ImGuiCol_TitleBgActive, PanelFill);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 2.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {paddingX, paddingY});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1.0f, 1.0f});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 2.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowTitleAlign, {0.5f, 0.5f});
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, 0.0f});
        ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {0.0f, 0.0f});
    }
    ~SelectorStyle()
    {
        ImGui::PopStyleVar(7);
        ImGui::PopStyleColor(5);
    }
    SelectorStyle(const SelectorStyle&) = delete;
    SelectorStyle& operator=(const SelectorStyle&) = delete;
};

constexpr ImGuiWindowFlags SelectorFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                           ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                           ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

// An image button with the HUD's button look; true when clicked.
bool HudButton(const char* id, const Texture& picture, ImVec2 size, bool transparent, float border, ImVec4 borderColor)
{
    ImGui::PushStyleColor(ImGuiCol_Button, transparent ? Clear : ButtonFill);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ButtonFill);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ButtonFill);
    ImGui::PushStyleColor(ImGuiCol_Border, borderColor);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, border);
    const bool clicked = ImGui::ImageButton(id, UiTextureId(picture), size);
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(4);
    return clicked;
}

float PreviousHeight(const char* window)
{
    if (const ImGuiWindow* found = ImGui::FindWindowByName(window))
        return found->Size.y;
    Trace("     [UI] FAILED - Window not found > '%s'", window);
    return 0.0f;
}
}

void BuildHud::SelectTile(const std::string& name)
{
    for (const TileButton& button : TileButtonList)
        if (name == button.name)
        {
            buildState.selectedBuildingType = Json(name).get<BuildingType>();
            selectedTileName = name;
        }
}

void BuildHud::SelectTool(const std::string& name)
{
    buildState.SelectTool(name);
    selectedToolName = name;
}

std::string GroupedWholeNumber(float value)
{
    const long long whole = static_cast<long long>(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return whole < 0 ? "-" + digits : digits;
}

int DeliveriesMade(int currentLevel)
{
    return currentLevel - 1;
}

ImVec4 EnergyUsageColor(int usage, int total)
{
    if (usage == total)
        return EnergyColor;
    return total < usage ? EnergyOverdrawn : EnergySpare;
}

void HideBuildHud(BuildHud& hud)
{
    hud.playerStatsEnabled = false;
    hud.tileSelectorEnabled = false;
    hud.toolSelectorEnabled = false;
    hud.pickerShowing = false;
}

void RunBuildHud(BuildHud& hud)
{
    if (hud.pickerShowing || currentSceneKind != SceneKind::Station)
        return;
    if (hud.playerStatsEnabled)
        DrawPlayerStats();
    const float toolY = static_cast<float>(screenHeight) - 105.0f - 10.0f;
    if (hud.tileSelectorEnabled)
    {
        const float height = PreviousHeight(TileSelectorWindow);
        // On a short screen the column would climb over the stats panel: its buttons shrink,
        // by last frame's measure, until it fits between the panel and the tool row.
        const ImGuiWindow* panel = hud.playerStatsEnabled ? ImGui::FindWindowByName("PlayerStats") : nullptr;
        const float panelBottom =
            panel != nullptr ? panel->Pos.y - ImGui::GetMainViewport()->Pos.y + panel->Size.y : 0.0f;
        const float room = toolY - 10.0f - (panelBottom + 10.0f);
        // An auto-sized window measures its content a frame or two late, so after a change
        // the height is left to settle before it is read again; the column grows five
        // pixels for each pixel of its buttons.
        if (height > 0.0f && --hud.tileIconSettle <= 0)
        {
            const float wanted = std::clamp(hud.tileIconSize + (room - height) / BuildHud::TileButtons,
                                            BuildHud::SmallestTileIcon, BuildHud::TileIcon);
            if (std::fabs(wanted - hud.tileIconSize) > 0.5f)
            {
                hud.tileIconSize = wanted;
                hud.tileIconSettle = 3;
            }
        }
        DrawTileSelector(hud, {10.0f, toolY - (height + 10.0f)}, hud.tileIconSize, hud.tileIconSize, 15.0f, 15.0f);
    }
    if (hud.toolSelectorEnabled)
        DrawToolSelector(hud, {10.0f, toolY}, 75.0f, 75.0f, 15.0f, 15.0f);
}

void DrawPlayerStats()
{
    Entity* player = EntityManager::Get().GetPlayerShip();
    const Ship* ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
    const PlayerShipController* controller = player != nullptr ? player->GetComponent<PlayerShipController>() : nullptr;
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
    ImGui::PopStyleVar(5);
    ImGui::PopStyleColor(4);
}

void DrawTileSelector(BuildHud& hud, ImVec2 position, float iconWidth, float iconHeight, float paddingX, float paddingY)
{
    SelectorStyle style(paddingX, paddingY);
    ImGui::SetNextWindowPos(ViewportPoint(position));
    ImGui::Begin(TileSelectorWindow, nullptr, SelectorFlags);
    {
        FontScope font("LevelSelectTooltipHeader");
        const float width = ImGui::CalcTextSize("BUILD").x;
        ImGui::SetCursorPosX((iconWidth + 2.0f * paddingX - width) * 0.5f);
        ImGui::TextUnformatted("BUILD");
    }
    bool anyHovered = false;
    for (std::size_t i = 0; i < TileButtonList.size(); ++i)
    {
        const TileButton& button = TileButtonList[i];
        ImGui::Dummy({paddingX, paddingY * 0.5f});
        const bool selected = hud.selectedTileName == button.name;
        const bool shown = selected || hud.hoveredTileName == button.name;
        const Texture* picture = UiPicture(shown ? button.icon : Variant(button.icon, "50"));
        if (picture == nullptr)
            continue;
        float border = 0.0f;
        ImVec4 borderColor = White;
        if (selected)
        {
            border = 5.0f;
            borderColor = SelectedBorder;
        }
        else if (hud.tileHovered[i])
            border = 3.0f;
        ImGui::SetCursorPosX(paddingX);
        if (HudButton(button.name, *picture, {iconWidth, iconHeight}, !selected, border, borderColor))
        {
            hud.SelectTile(button.name);
            Trace("UiTileSelect - %s selected.\n", button.name);
        }
        hud.tileHovered[i] = ImGui::IsItemHovered();
        if (hud.tileHovered[i])
        {
            anyHovered = true;
            hud.hoveredTileName = button.name;
            DrawBuildingTooltip(button.tooltip);
        }
    }
    if (!anyHovered)
        hud.hoveredTileName.reset();
    ImGui::End();
}

void DrawBuildingTooltip(int typeIndex)
{
    TileInfo info{"ERROR", "ERROR", ""};
    if (typeIndex >= 0 && typeIndex < static_cast<int>(TileInfoList.size()))
        info = TileInfoList[static_cast<std::size_t>(typeIndex)];
    else
        std::cerr << "Unknown Building Type\n";
    const BuildingType type = static_cast<BuildingType>(std::clamp(typeIndex, 0, BuildingTypeCount - 1));
    const bool known = typeIndex >= 0 && typeIndex < BuildingTypeCount;
    const float cost = known ? buildingCosts.at(type) : 0.0f;
    const float health = known ? buildingHealth.at(type) : 0.0f;
    const int energy = typeIndex == 5 ? boostEnergyCost : 0;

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
        float wrap = 0.0f;
        {
            FontScope header("TooltipHeader");
            ImGui::TextUnformatted("INFORMATION");
            wrap = std::ceil(ImGui::CalcTextSize("INFORMATION").x) + 80.0f;
        }
        ImGui::Dummy({0.0f, 10.0f});
        {
            FontScope title("TooltipSubHeader");
            ImGui::TextColored(SelectedBorder, "%s", info.title);
        }
        ImGui::Dummy({0.0f, 10.0f});
        UiImageOrSpace(info.icon, {110.0f, 110.0f});
        ImGui::SameLine(0.0f, 5.0f);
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
        ImGui::PushTextWrapPos(wrap);
        {
            FontScope heading("TooltipSubHeader");
            ImGui::TextColored(DescriptionColor, "Description");
        }
        ImGui::Dummy({0.0f, 5.0f});
        {
            FontScope text("TooltipText");
            ImGui::TextUnformatted(info.description);
        }
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
    }
    ImGui::PopStyleVar(6);
    ImGui::PopStyleColor(4);
}

void DrawToolSelector(BuildHud& hud, ImVec2 position, float iconWidth, float iconHeight, float paddingX, float paddingY)
{
    SelectorStyle style(paddingX, paddingY);
    ImGui::SetNextWindowPos(ViewportPoint(position));
    ImGui::Begin("Build Mode Select", nullptr, SelectorFlags);
    for (std::size_t i = 0; i < ToolButtonList.size(); ++i)
    {
        const ToolButton& button = ToolButtonList[i];
        if (i > 0)
            ImGui::SameLine(0.0f, 10.0f);
        const bool selected = hud.selectedToolName == button.name;
        const Texture* picture = UiPicture(selected ? Variant(button.icon, "60") : button.icon);
        if (picture == nullptr)
            continue;
        float border = hud.toolHovered[i] ? 1.0f : 0.0f;
        ImVec4 borderColor = White;
        if (selected)
        {
            border = 2.0f;
            borderColor = SelectedBorder;
        }
        const std::string id = std::string(button.name) + "##buildmode";
        if (HudButton(id.c_str(), *picture, {iconWidth, iconHeight}, false, border, borderColor))
        {
            hud.SelectTool(button.name);
            Trace("UiButtonModeSelect - %s selected.\n", button.name);
        }
        hud.toolHovered[i] = ImGui::IsItemHovered();
        if (!hud.toolHovered[i])
            continue;
        // The tooltip is only its picture: no fill, no frame.
        ImGui::PushStyleColor(ImGuiCol_PopupBg, Clear);
        ImGui::PushStyleColor(ImGuiCol_Border, Clear);
        if (BeginTooltipOnScreen())
        {
            UiImageOrSpace(std::string("Assets/Prop/Scenes/Tutorial/infographic_ToolSelector_") + button.name + ".png",
                           {button.tooltipWidth, 120.0f});
            ImGui::EndTooltip();
        }
        ImGui::PopStyleColor(2);
    }
    ImGui::End();
}
