#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// What the player asks the game to do. Game code reads actions from the frame's input
// record; the binding table says which keys, mouse buttons and pad controls make each one.
enum class Action : int
{
    // Flight
    Thrust,
    Reverse,
    StrafeLeft,
    StrafeRight,
    TurnLeft,
    TurnRight,
    Boost,
    ToggleTurrets,
    TurretGroup1,
    TurretGroup2,
    TurretGroup3,
    TurretGroup4,
    TurretGroup5,
    TurretGroup6,
    TurretGroup7,
    TurretGroup8,
    TurretGroup9,
    TurretGroup10,
    // The station's build tools
    Pencil,
    Rectangle,
    Move,
    DeleteTool,
    Tile1,
    Tile2,
    Tile3,
    Tile4,
    Tile5,
    MountTurret,
    Undo,
    Redo,
    Copy,
    Paste,
    Mirror,
    Plan,
    BuildPlan,
    // The camera, while CameraHold is held
    CameraHold,
    CameraLeft,
    CameraRight,
    CameraUp,
    CameraDown,
    ZoomIn,
    ZoomOut,
    CameraTurnLeft,
    CameraTurnRight,
    // Screens and menus
    Continue,
    Back,
    Pause,
    FullScreen,
    // Developer: shows or hides the shots
    ToggleShots,
    Count
};
inline constexpr std::size_t ActionCount = static_cast<std::size_t>(Action::Count);

// Where an action is read. Two actions may share a binding when they are never read in the
// same place: a tile key at the station is a turret group's key in flight.
enum class ActionContext : std::uint8_t
{
    Flight,
    Station,
    Camera,  // read only while CameraHold is held, so it shares keys with the rest
    Screens, // the reward, the tutorials' pages and texts
    Everywhere,
};

struct ActionInfo
{
    std::string_view key;   // its name in "Configs/Controls.json"
    std::string_view label; // what the Controls page calls it
    ActionContext context;
    bool listed = true; // shown on the Controls page (developer actions are not)
};

// Actions a player cannot go on without (the reward screen waits for Continue): the Controls
// page never takes their last key or button away.
constexpr bool NeedsAKey(Action action)
{
    return action == Action::Continue || action == Action::Pause;
}

// In the order of Action.
inline constexpr std::array<ActionInfo, ActionCount> ActionInfos = {{
    {"Thrust", "Thrust", ActionContext::Flight},
    {"Reverse", "Reverse", ActionContext::Flight},
    {"StrafeLeft", "Strafe left", ActionContext::Flight},
    {"StrafeRight", "Strafe right", ActionContext::Flight},
    {"TurnLeft", "Turn left", ActionContext::Flight},
    {"TurnRight", "Turn right", ActionContext::Flight},
    {"Boost", "Boost", ActionContext::Flight},
    {"ToggleTurrets", "Turrets follow aim", ActionContext::Flight},
    {"TurretGroup1", "Turret group 1", ActionContext::Flight},
    {"TurretGroup2", "Turret group 2", ActionContext::Flight},
    {"TurretGroup3", "Turret group 3", ActionContext::Flight},
    {"TurretGroup4", "Turret group 4", ActionContext::Flight},
    {"TurretGroup5", "Turret group 5", ActionContext::Flight},
    {"TurretGroup6", "Turret group 6", ActionContext::Flight},
    {"TurretGroup7", "Turret group 7", ActionContext::Flight},
    {"TurretGroup8", "Turret group 8", ActionContext::Flight},
    {"TurretGroup9", "Turret group 9", ActionContext::Flight},
    {"TurretGroup10", "Turret group 10", ActionContext::Flight},
    {"Pencil", "Pencil", ActionContext::Station},
    {"Rectangle", "Rectangle", ActionContext::Station},
    {"Move", "Move", ActionContext::Station},
    {"DeleteTool", "Delete", ActionContext::Station},
    {"Tile1", "Tile: attachment port", ActionContext::Station},
    {"Tile2", "Tile: cargo", ActionContext::Station},
    {"Tile3", "Tile: shielding", ActionContext::Station},
    {"Tile4", "Tile: generator", ActionContext::Station},
    {"Tile5", "Tile: booster", ActionContext::Station},
    {"MountTurret", "Mount turret", ActionContext::Station},
    {"Undo", "Undo", ActionContext::Station},
    {"Redo", "Redo", ActionContext::Station},
    {"Copy", "Copy", ActionContext::Station},
    {"Paste", "Paste", ActionContext::Station},
    {"Mirror", "Mirror mode", ActionContext::Station},
    {"Plan", "Plan mode", ActionContext::Station},
    {"BuildPlan", "Build plan", ActionContext::Station},
    {"CameraHold", "Camera: hold to move", ActionContext::Everywhere},
    {"CameraLeft", "Camera left", ActionContext::Camera},
    {"CameraRight", "Camera right", ActionContext::Camera},
    {"CameraUp", "Camera up", ActionContext::Camera},
    {"CameraDown", "Camera down", ActionContext::Camera},
    {"ZoomIn", "Zoom in", ActionContext::Camera},
    {"ZoomOut", "Zoom out", ActionContext::Camera},
    {"CameraTurnLeft", "Camera turn left", ActionContext::Camera},
    {"CameraTurnRight", "Camera turn right", ActionContext::Camera},
    {"Continue", "Continue", ActionContext::Screens},
    {"Back", "Back a page", ActionContext::Screens},
    {"Pause", "Pause menu", ActionContext::Everywhere},
    {"FullScreen", "Full screen", ActionContext::Everywhere},
    {"ToggleShots", "Show shots", ActionContext::Everywhere, false},
}};

constexpr const ActionInfo& InfoOf(Action action)
{
    return ActionInfos[static_cast<std::size_t>(action)];
}

constexpr std::size_t IndexOf(Action action)
{
    return static_cast<std::size_t>(action);
}

// Two actions that are read in the same place cannot share a binding unnoticed.
constexpr bool ContextsMeet(ActionContext a, ActionContext b)
{
    if (a == ActionContext::Camera || b == ActionContext::Camera)
        return a == b;
    return a == b || a == ActionContext::Everywhere || b == ActionContext::Everywhere;
}
