/*
 * Turns a frame's input into the cursor-following state of the ship's turrets. The pressed actions
 * are read first, then the turrets are gathered, and one of them, a named group or the whole set
 * is changed at a time. Only the toggle-all action works before launch; clicks, groups and pad
 * aiming need a launched ship.
 */
#include "game/ships/turrets/TurretAiming.h"

#include "engine/GameFlow.h"
#include "engine/input/InputFrame.h"
#include "game/RunState.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretDefinition.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Toggles a set: if any follows the cursor, all stop; otherwise all start.
void Toggle(const std::vector<TurretInstance*>& turrets)
{
    // A mixed set stops first: with two of five following, one press stops those two and the next
    // starts all five. An empty set is left as it is.
    const bool anyFollows =
        std::any_of(turrets.begin(), turrets.end(), [](const TurretInstance* t) { return t->followsCursor; });
    for (TurretInstance* turret : turrets)
        turret->followsCursor = !anyFollows;
}

// The pointers are borrowed from the tiles, so the list is good only while the ship's buildings
// stay unchanged.
std::vector<TurretInstance*> AllTurrets(Ship& ship)
{
    std::vector<TurretInstance*> turrets;
    for (auto& [cell, tile] : ship.buildings)
        if (tile.turret != nullptr)
            turrets.push_back(tile.turret.get());
    return turrets;
}

// Groups are numbered by definition name, a fixed order the player can learn.
std::vector<std::string> GroupNames(const std::vector<TurretInstance*>& turrets)
{
    std::vector<std::string> names;
    for (const TurretInstance* turret : turrets)
        if (turret->definition != nullptr)
            names.push_back(turret->definition->name);
    // unique drops only neighbouring repeats, so the sort must come first. Names B, A, B become A,
    // B, which makes A group 0 and B group 1. Adding a turret with a new name can shift the groups
    // after it.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

constexpr int Groups = 10;

int PressedGroup(const InputFrame& input)
{
    // Counts on the ten group actions being consecutive in Action, starting at TurretGroup1. When
    // several are pressed, the lowest wins.
    for (int g = 0; g < Groups; ++g)
        if (input.Pressed(static_cast<Action>(IndexOf(Action::TurretGroup1) + static_cast<std::size_t>(g))))
            return g;
    return -1;
}
}

void AimTurrets(Ship& ship, const InputFrame& input)
{
    const bool toggleAll = input.Pressed(Action::ToggleTurrets);
    const bool click = launched && input.MouseFree() && input.MouseClicked(MouseButton::Left);
    const bool rest = launched && input.MouseFree() && input.MouseClicked(MouseButton::Right);
    const int group = launched ? PressedGroup(input) : -1;
    // Pushing the pad's aiming stick takes every turret along with it.
    const bool padAim = launched && input.padAiming;
    // Most frames nothing is pressed; only then are the turrets gathered.
    if (!toggleAll && !click && !rest && group < 0 && !padAim)
        return;
    const std::vector<TurretInstance*> turrets = AllTurrets(ship);
    // Overrides everything else pressed in the frame. Setting the flag outright, not toggling,
    // keeps the turrets following while the stick is held.
    if (padAim)
    {
        for (TurretInstance* turret : turrets)
            turret->followsCursor = true;
        return;
    }
    if (toggleAll)
        Toggle(turrets);
    // Click, rest and group exclude one another in that order, while the toggle above is applied
    // separately.
    if (click)
        Toggle(turrets);
    else if (rest)
        for (TurretInstance* turret : turrets)
        {
            // Following is switched off as well as the rotation being reset, so the turret no
            // longer counts as following the cursor.
            turret->followsCursor = false;
            turret->rotation = turret->restRotation;
        }
    else if (group >= 0)
    {
        const std::vector<std::string> names = GroupNames(turrets);
        // A group number past the distinct names aboard does nothing: with three names, only
        // groups 0 to 2 respond.
        if (static_cast<std::size_t>(group) >= names.size())
            return;
        std::vector<TurretInstance*> members;
        for (TurretInstance* turret : turrets)
            if (turret->definition != nullptr && turret->definition->name == names[static_cast<std::size_t>(group)])
                members.push_back(turret);
        Toggle(members);
    }
}
