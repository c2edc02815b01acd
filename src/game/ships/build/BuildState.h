#pragma once

#include "engine/Vec2.h"
#include "game/ships/BuildingType.h"
#include "game/ships/build/ShipPlan.h"
#include "game/ships/build/TurretShop.h"
#include "game/ships/build/UndoHistory.h"

#include <cstdint>
#include <string>
#include <vector>

// The build tools' names, as the HUD and the station's shortcuts spell them.
namespace BuildTool
{
inline constexpr const char* Pencil = "Pencil";
inline constexpr const char* Rectangle = "Rectangle";
inline constexpr const char* Move = "Move";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* Copy = "Copy";
}

// The pencil stroke: what the stroke under way does with each cell it crosses.
enum class StrokeMode : std::int32_t
{
    Idle = 0,
    Placing = 1,
    Erasing = 2,
    Consumed = 3, // the click only stopped the turrets following the cursor
};

// What the build tools share between frames and with the HUD and the station. There is
// one player, so there is one of these for the whole run.
struct BuildState
{
    bool buildMode = false; // set by the station; placing and selecting work only then
    bool freeBuild = false; // the developer ship editor: nothing costs or refunds
    std::string currentTool = BuildTool::Pencil;
    std::string previousTool = "None"; // the tool of the last frame a selection tool ran in
    BuildingType selectedBuildingType = BuildingType::ShieldingTile;
    std::vector<Vec2i> selection; // x ascending, then y descending
    std::vector<Vec2i> clipboard;
    StrokeMode strokeMode = StrokeMode::Idle;
    bool selecting = false;          // a rectangle drag is under way
    bool moving = false;             // a move drag is under way
    bool strokeSaved = false;        // the stroke under way has pushed its undo snapshot
    bool mirror = false;             // every edit is made again across the control room's column
    bool mirrorDenied = false;       // the action under way has played the deny sound for its mirror half
    bool planMode = false;           // the tools edit the plan, not the ship
    ShipPlan plan;                   // the player's ship's plan; saved and loaded with the ship
    bool buildPlanRequested = false; // "Build plan" was asked for (key or button); the tools' next frame buys
    UndoHistory history;
    TurretShop turretShop;

    // Switches tool; a new tool starts without a selection.
    void SelectTool(const std::string& tool);
    // Drops the selection and ends any rectangle or move drag.
    void EndEdits();
};

extern BuildState buildState;
