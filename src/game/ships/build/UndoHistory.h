#pragma once

#include "engine/Json.h"
#include "game/ships/build/ShipPlan.h"

#include <cstddef>
#include <deque>
#include <vector>

class Entity;

// The player's ship as the build tools change it: the controller (money, level) and the
// whole ship.
struct ShipSnapshot
{
    Json controller;
    Json ship;
    Json plan = Json(); // null when the snapshot was taken without one
};

// Undo and redo of build edits. Only the newest Capacity snapshots are kept, so a long stay
// at the station cannot grow without end.
class UndoHistory
{
public:
    static constexpr std::size_t Capacity = 256;

    // The ship's state as it is now, with its plan when given; an entity without a ship or
    // controller gives nulls.
    static ShipSnapshot Take(const Entity& ship, const ShipPlan* plan = nullptr);
    // Reads a snapshot back into the ship: tiles, money and level. The upgrade record is the
    // ship's own and stays as it is: undoing a tile does not take back an upgrade.
    // A plan given is restored too, when the snapshot holds one.
    static void Restore(Entity& ship, const ShipSnapshot& snapshot, ShipPlan* plan = nullptr);

    // A change is about to be made: the snapshot becomes the newest entry and the redo list
    // empties.
    void Push(ShipSnapshot snapshot);
    // Steps back: the newest snapshot is restored into the ship and the ship's state before
    // the step goes onto the redo list. False with nothing to undo.
    bool Undo(Entity& ship);
    // The same, restoring the ship's plan with it.
    bool Undo(Entity& ship, ShipPlan& plan);
    // Re-applies what the last Undo took back. False with nothing to redo.
    bool Redo(Entity& ship);
    bool Redo(Entity& ship, ShipPlan& plan);
    void Clear();

    std::size_t UndoCount() const { return undo.size(); }
    std::size_t RedoCount() const { return redo.size(); }

private:
    std::deque<ShipSnapshot> undo;
    std::vector<ShipSnapshot> redo;
};
