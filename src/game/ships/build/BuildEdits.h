#pragma once

#include "engine/Vec2.h"
#include "game/ships/BuildingType.h"

#include <functional>
#include <optional>

#include <vector>

class Entity;
class Ship;
class PlayerShipController;
struct Building;
struct BuildState;
struct TurretDefinition;

// What a build action came to. The caller plays the sounds: Done the build or erase
// sound, Denied the deny sound, Ignored nothing.
enum class EditResult
{
    Ignored,
    Denied,
    Done,
};

// The player's ship as the build tools edit it.
struct BuildTarget
{
    Entity& entity;
    Ship& ship;
    PlayerShipController& controller;
    BuildState& state;
    // Runs once, just before the first change this target makes: where the undo snapshot
    // is taken, so an action that changes nothing costs no snapshot.
    std::function<void()> beforeChange;
    bool changed = false;

    void WillChange()
    {
        if (!changed && beforeChange)
            beforeChange();
        changed = true;
    }

    // The entity's Ship and PlayerShipController; none when either is missing.
    static std::optional<BuildTarget> Of(Entity& entity, BuildState& state);
};

// A new tile of that kind at full health, belonging to the ship's entity.
Building NewTile(BuildingType type, Entity& owner);
// What a tile is worth: its kind's price plus its turret's.
float TilePrice(const Building& tile);
// Within the build radius: neither |x| nor |y| above it.
bool InBuildRadius(const BuildTarget& target, Vec2i cell);
// The cells of the rectangle with these corners, x ascending and, for each x, y descending.
std::vector<Vec2i> CellsBetween(Vec2i a, Vec2i b);

// In plan mode (the build state's) the pencil, fill and delete below work on the plan instead
// (ShipPlan.h); moving and pasting then do nothing. Mounting is always real.

// The pencil: places a tile of the selected kind on an empty cell that touches the ship
// (diagonals count), paying its price. Denied without a neighbour or the money.
EditResult PlaceTile(BuildTarget& target, Vec2i cell);
// The pencil: removes a tile and refunds it with its turret. The control room is Denied.
EditResult EraseTile(BuildTarget& target, Vec2i cell);

// The selection tools on the state's selection; each returns whether the ship changed.
// Rectangle fills the empty cells; Denied when the purse cannot pay for every cell of the
// selection, filled or not.
EditResult FillSelection(BuildTarget& target);
EditResult DeleteSelection(BuildTarget& target);
// Shifts the selected tiles by offset. The control room stays; a tile sent onto it is sold;
// a tile whose target is outside the radius stays; one sent onto a tile that did not move
// is sold and the tile there stays.
EditResult MoveSelection(BuildTarget& target, Vec2i offset);
// Copies the selected tiles (turrets included) to the empty cells offset away, paying for
// each copy.
EditResult PasteSelection(BuildTarget& target, Vec2i offset);
// What is left in the purse once the selection's tiles were paid for again: a copy is
// allowed while it stays above zero.
float MoneyAfterCopy(const BuildTarget& target);

// The shop's price and energy of putting a definition on a port, against what the port
// carries now.
struct TurretSwap
{
    float cost = 0.0f;
    int energy = 0;
};
TurretSwap SwapCost(const Building& port, const TurretDefinition& definition);
// Puts a new turret of the definition on the port and pays the difference; Denied when the
// purse or the spare energy cannot take it, Ignored on anything but a port. free mounts
// without paying (the developer list).
EditResult MountTurret(BuildTarget& target, Vec2i cell, TurretDefinition& definition, bool free = false);
