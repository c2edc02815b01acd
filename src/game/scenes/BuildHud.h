#pragma once

#include <imgui.h>

#include <array>
#include <optional>
#include <string>

// What the player sees around the ship at the station: the stats panel (money, energy,
// deliveries), the tile selector "Building Select" and the tool selector "Build Mode Select".
// Drawn straight with the UI library every frame, after the systems' update.
struct BuildHud
{
    static constexpr int TileButtons = 5;
    static constexpr int ToolButtons = 4;
    static constexpr int Switches = 4;
    static constexpr float TileIcon = 75.0f;
    static constexpr float SmallestTileIcon = 36.0f;

    bool playerStatsEnabled = false;
    bool tileSelectorEnabled = false;
    bool toolSelectorEnabled = false;
    std::string selectedTileName = "ShieldingTile";
    std::string selectedToolName = "Pencil";
    std::optional<std::string> hoveredTileName; // the tile button under the pointer last frame
    std::array<bool, TileButtons> tileHovered{};
    std::array<bool, ToolButtons> toolHovered{};
    std::array<bool, Switches> switchHovered{}; // mirror, plan, "Build plan" and the designs, after the tools
    bool pickerShowing = false;                 // the upgrade cards are up: the HUD steps aside for them
    float tileIconSize = TileIcon;              // smaller where the screen is too short for the column
    int tileIconSettle = 0;                     // frames before the column's height is read again

    // The tile kind the pencil and rectangle place, by its name, and the button shown
    // selected. An unknown name changes nothing.
    void SelectTile(const std::string& name);
    // The tool, and the button shown selected; a new tool starts without a selection.
    void SelectTool(const std::string& name);
    // The stats panel and the tile and tool selectors, all shown or all hidden.
    void EnablePanels(bool on);
};

extern BuildHud buildHud;

// Every panel off and no upgrade cards up: the HUD as a scene without building leaves it.
void HideBuildHud(BuildHud& hud);

// The main loop's HUD step: at the station, unless the upgrade cards are showing, the panel
// and the two selectors whose flags are set.
void RunBuildHud(BuildHud& hud);

void DrawPlayerStats();
// The column of tile buttons at (x, y).
void DrawTileSelector(BuildHud& hud, ImVec2 position, float iconWidth, float iconHeight, float paddingX,
                      float paddingY);
// The row of tool buttons at (x, y).
void DrawToolSelector(BuildHud& hud, ImVec2 position, float iconWidth, float iconHeight, float paddingX,
                      float paddingY);
// The information tooltip of a tile kind, by its type number (6: the developer's asteroid).
void DrawBuildingTooltip(int typeIndex);

// A whole number with a comma between each group of three digits: 1234567.9 reads
// "1,234,567".
std::string GroupedWholeNumber(float value);
// The deliveries the stats panel counts for a player at currentLevel: each delivery raises
// the level by one from 1, so "5/5" shows only once the campaign's last delivery is made.
int DeliveriesMade(int currentLevel);
// The colour of the energy drawn: balanced, overdrawn or with power to spare.
ImVec4 EnergyUsageColor(int usage, int total);
