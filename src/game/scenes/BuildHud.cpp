/*
 * Draws the station's build interface with Dear ImGui and turns clicks into changes of buildState.
 * RunBuildHud is the frame's entry point: it lets go of files dropped outside the station, draws
 * the stats panel, sizes and places the tile column above the tool row, then draws the designs
 * window and applies dropped designs. Hover flags are kept in BuildHud because a button's picture
 * and border are picked before ImGui can tell whether the pointer is on it, so the look follows
 * last frame's answer. The column's height likewise comes from an earlier frame.
 */
#include "game/scenes/BuildHud.h"

#include "game/scenes/BuildHudLook.h"
#include "game/scenes/DesignsWindow.h"

#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Trace.h"
#include "game/ships/build/BuildState.h"
#include "graphics/Fonts.h"
#include "graphics/WindowState.h"
#include "ui/OnScreen.h"
#include "ui/UiTexture.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

BuildHud buildHud;

namespace
{
using namespace build_hud;

constexpr const char* TileSelectorWindow = "Building Select";

struct TileButton
{
    // Serves as the button's ImGui id, as the text SelectTile compares and as the value converted
    // to a BuildingType.
    const char* name;
    const char* icon;
    // The type number given to DrawBuildingTooltip, not the place in the column: CargoTile has
    // index 1 here but number 2.
    int tooltip;
};
// A row's index is also its index in BuildHud::tileHovered. TileButtons has to match the number of
// rows, since a larger count would leave entries with null names.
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

// An icon file's variant: "50" (dimmed) or "60" (highlighted) before ".png".
std::string Variant(const std::string& path, const char* suffix)
{
    // "Assets/Icon/iconTileCargo.png" with "50" gives "Assets/Icon/iconTileCargo50.png"; a path
    // without ".png" comes back unchanged.
    const std::size_t dot = path.rfind(".png");
    return dot == std::string::npos ? path : path.substr(0, dot) + suffix + ".png";
}

// The selectors' shared look, pushed for one window.
class SelectorStyle
{
public:
    // Has to be made before ImGui::Begin, which reads the window's padding and border, and to live
    // past End. A push added here needs the matching count in the destructor raised, or the style
    // leaks into later windows.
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
    // A copy would pop the same style entries a second time.
    SelectorStyle(const SelectorStyle&) = delete;
    SelectorStyle& operator=(const SelectorStyle&) = delete;
};

// The windows size themselves to their content, so their height is known only after they have been
// drawn; that is why the column is placed by an earlier frame's measure.
constexpr ImGuiWindowFlags SelectorFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                           ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                           ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

// An image button with the HUD's button look; true when clicked.
bool HudButton(const char* id, const Texture& picture, ImVec2 size, bool transparent, float border, ImVec4 borderColor)
{
    // A transparent button shows its fill only while hovered or held. The image button is still
    // ImGui's last item after the pops, so a caller can ask IsItemHovered as soon as this returns.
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

// ImGui keeps a window's record between frames, so the size can be read before this frame's Begin.
// Until the window has been begun once there is no record, and the 0 returned keeps RunBuildHud
// from judging the icon size by it.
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
    // The name is matched against the buttons before it is converted, so an unknown one reaches
    // neither the Json conversion nor the shown selection.
    for (const TileButton& button : TileButtonList)
        if (name == button.name)
        {
            buildState.selectedBuildingType = Json(name).get<BuildingType>();
            selectedTileName = name;
        }
}

void BuildHud::SelectTool(const std::string& name)
{
    // The name is not checked here, unlike in SelectTile: one that matches no tool button leaves
    // no tool highlighted in the row.
    buildState.SelectTool(name);
    selectedToolName = name;
}

void BuildHud::EnablePanels(bool on)
{
    playerStatsEnabled = on;
    tileSelectorEnabled = on;
    toolSelectorEnabled = on;
}

void HideBuildHud(BuildHud& hud)
{
    hud.EnablePanels(false);
    hud.pickerShowing = false;
}

void RunBuildHud(BuildHud& hud)
{
    // A design is dropped for the station: anywhere else the drop is let go.
    if (currentSceneKind != SceneKind::Station)
        droppedFiles.clear();
    // While the upgrade cards are up at the station, droppedFiles is left as it is, so a design
    // dropped then is applied once the cards are gone.
    if (hud.pickerShowing || currentSceneKind != SceneKind::Station)
        return;
    if (hud.playerStatsEnabled)
        DrawPlayerStats();
    // 105 is the row's height, a 75-pixel icon with 15 pixels of padding above and below; 10 is
    // the gap to the screen's bottom edge.
    const float toolY = UiHeight() - 105.0f - 10.0f;
    if (hud.tileSelectorEnabled)
    {
        const float height = PreviousHeight(TileSelectorWindow);
        // On a short screen the column would climb over the stats panel: its buttons shrink,
        // by last frame's measure, until it fits between the panel and the tool row.
        const ImGuiWindow* panel = hud.playerStatsEnabled ? ImGui::FindWindowByName("PlayerStats") : nullptr;
        // ImGui holds window positions in absolute coordinates, so the viewport's origin is taken
        // off before comparing with toolY. Without the panel the column may reach up to 10 pixels
        // from the top.
        const float panelBottom =
            panel != nullptr ? panel->Pos.y - ImGui::GetMainViewport()->Pos.y + panel->Size.y : 0.0f;
        const float room = toolY - 10.0f - (panelBottom + 10.0f);
        // An auto-sized window measures its content a frame or two late, so after a change
        // the height is left to settle before it is read again; the column grows five
        // pixels for each pixel of its buttons.
        if (height > 0.0f && --hud.tileIconSettle <= 0)
        {
            // With icons of 75, a height of 500 and room for 400, the size becomes 75 + (400 -
            // 500) / 5 = 55. Spare room makes the icons grow back the same way. The clamp keeps
            // them from 36 to 75, so on a very short screen the column can still be taller than
            // its room.
            const float wanted = std::clamp(hud.tileIconSize + (room - height) / BuildHud::TileButtons,
                                            BuildHud::SmallestTileIcon, BuildHud::TileIcon);
            // A difference of half a pixel or less is ignored, so rounding cannot keep the column
            // changing size.
            if (std::fabs(wanted - hud.tileIconSize) > 0.5f)
            {
                hud.tileIconSize = wanted;
                // The countdown runs 2, 1, 0 over the next frames, so the height is used again in
                // the third.
                hud.tileIconSettle = 3;
            }
        }
        // The column's bottom edge lands 10 pixels above the tool row. With a height of 0, before
        // the first measure, the window's top is put there instead.
        DrawTileSelector(hud, {10.0f, toolY - (height + 10.0f)}, hud.tileIconSize, hud.tileIconSize, 15.0f, 15.0f);
    }
    if (hud.toolSelectorEnabled)
        DrawToolSelector(hud, {10.0f, toolY}, 75.0f, 75.0f, 15.0f, 15.0f);
    DrawDesignsWindow(designsWindow);
    UseDroppedDesigns(droppedFiles);
}

void DrawTileSelector(BuildHud& hud, ImVec2 position, float iconWidth, float iconHeight, float paddingX, float paddingY)
{
    SelectorStyle style(paddingX, paddingY);
    ImGui::SetNextWindowPos(ViewportPoint(position));
    ImGui::Begin(TileSelectorWindow, nullptr, SelectorFlags);
    {
        FontScope font("LevelSelectTooltipHeader");
        const float width = ImGui::CalcTextSize("BUILD").x;
        // Centres the heading over the buttons, and has to be measured while its font is active:
        // with 75-pixel icons and 15 of padding the window is 105 wide, so a text of 45 starts at
        // 30.
        ImGui::SetCursorPosX((iconWidth + 2.0f * paddingX - width) * 0.5f);
        ImGui::TextUnformatted("BUILD");
    }
    bool anyHovered = false;
    for (std::size_t i = 0; i < TileButtonList.size(); ++i)
    {
        const TileButton& button = TileButtonList[i];
        ImGui::Dummy({paddingX, paddingY * 0.5f});
        const bool selected = hud.selectedTileName == button.name;
        // The selected tile and the one hovered last frame get the full picture, the others the
        // dimmed one.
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
        // IsItemHovered answers for the last item submitted, so it has to come before anything
        // else is drawn.
        hud.tileHovered[i] = ImGui::IsItemHovered();
        if (hud.tileHovered[i])
        {
            anyHovered = true;
            hud.hoveredTileName = button.name;
            DrawBuildingTooltip(button.tooltip);
        }
    }
    // Waits until the whole column has been asked; otherwise the last hovered tile would stay
    // bright after the pointer left.
    if (!anyHovered)
        hud.hoveredTileName.reset();
    ImGui::End();
}

namespace
{
// A tool's or a switch's tooltip: only its picture, no fill, no frame.
void ToolTooltip(const char* name, float width)
{
    ImGui::PushStyleColor(ImGuiCol_PopupBg, Clear);
    ImGui::PushStyleColor(ImGuiCol_Border, Clear);
    if (BeginTooltipOnScreen())
    {
        UiImageOrSpace(std::string("Assets/Prop/Scenes/Tutorial/infographic_ToolSelector_") + name + ".png",
                       {width, 120.0f});
        ImGui::EndTooltip();
    }
    // The colours are popped whether or not the tooltip opened, while EndTooltip belongs only to
    // one that did.
    ImGui::PopStyleColor(2);
}

// The switches at the end of the tool row: mirror mode and plan mode, lit while on, and
// "Build plan", which asks the build tools to buy what the money allows of the plan.
struct Switch
{
    const char* name; // the picture's and the tooltip's name: iconTool<name>.png
    bool* on;         // null for a button that is pressed, not switched
    float tooltipWidth;
};

void DrawSwitch(BuildHud& hud, std::size_t index, const Switch& entry, ImVec2 iconSize)
{
    const std::string icon = std::string("Assets/Icon/iconTool") + entry.name + ".png";
    // Read before the click is handled, so a toggled switch changes its look in the next frame.
    const bool lit = entry.on != nullptr && *entry.on;
    const Texture* picture = UiPicture(lit ? Variant(icon.c_str(), "60") : icon);
    if (picture == nullptr)
        return;
    // Comes after the picture check, so a switch that is skipped adds no gap to the row.
    ImGui::SameLine(0.0f, 10.0f);
    const float border = lit ? 2.0f : (hud.switchHovered[index] ? 1.0f : 0.0f);
    const std::string id = std::string(entry.name) + "##buildmode";
    if (HudButton(id.c_str(), *picture, iconSize, false, border, lit ? SelectedBorder : White))
    {
        // The button without a flag buys nothing here; it leaves a request in buildState.
        if (entry.on != nullptr)
            *entry.on = !*entry.on;
        else
            buildState.buildPlanRequested = true;
        // The flag has already been flipped, so the log shows the new state.
        Trace("UiButtonModeSelect - %s %s.\n", entry.name, entry.on == nullptr ? "pressed" : *entry.on ? "on" : "off");
    }
    hud.switchHovered[index] = ImGui::IsItemHovered();
    if (hud.switchHovered[index])
        ToolTooltip(entry.name, entry.tooltipWidth);
}

void DrawSwitches(BuildHud& hud, ImVec2 iconSize)
{
    // The pointers lead to the live flags. The Designs switch shares its flag with the designs
    // window, so closing that window also puts the switch out. An entry's place here is its index
    // in switchHovered.
    const std::array<Switch, BuildHud::Switches> switches = {{
        {"Mirror", &buildState.mirror, 440.0f},
        {"Plan", &buildState.planMode, 470.0f},
        {"BuildPlan", nullptr, 470.0f},
        {"Designs", &designsWindow.open, 470.0f},
    }};
    for (std::size_t i = 0; i < switches.size(); ++i)
        DrawSwitch(hud, i, switches[i], iconSize);
}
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
        // Last frame's hover gives a thin border; being selected overrides it with a thicker,
        // coloured one.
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
        if (hud.toolHovered[i])
            ToolTooltip(button.name, button.tooltipWidth);
    }
    // Has to run before End, so that the switches join the tools' window and continue their line.
    DrawSwitches(hud, {iconWidth, iconHeight});
    ImGui::End();
}
