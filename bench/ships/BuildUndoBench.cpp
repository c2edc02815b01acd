/*
 * Times undo and redo on a 500-tile player ship built in memory. BigPlayerShip makes the entity, a
 * snapshot of it goes into the history, and one tile is then removed and paid for by hand. Each
 * iteration undoes that edit and redoes it, so the next one starts from the edited ship again.
 */
#include "ecs/Entity.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/UndoHistory.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "game/ships/turrets/TurretInstance.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
// A late-game player ship of 500 tiles in a 25 x 20 block around the control room, every
// fifth tile a port carrying a turret.
Entity BigPlayerShip()
{
    // The definition list outlives this call and the library may run the benchmark function more
    // than once, so the entry is added only when absent.
    if (FindTurretDefinition("Basic Turret") == nullptr)
    {
        auto basic = std::make_unique<TurretDefinition>();
        basic->name = "Basic Turret";
        basic->cost = 100.0f;
        basic->energyCost = 1;
        turretDefinitions.push_back(std::move(basic));
    }
    Entity entity;
    entity.name = "PlayerShip";
    Transform transform;
    transform.size = {40.0f, 40.0f};
    entity.AddComponent(transform);
    Ship ship;
    for (int i = 0; i < 500; ++i)
    {
        const Vec2i cell{i % 25 - 12, i / 25 - 10};
        Building& tile = ship.buildings[cell];
        tile.type = i % 5 == 0 ? BuildingType::AttachmentPort : BuildingType::ShieldingTile;
        // The centre is i = 262, which is not a multiple of 5, so this replaces a shielding tile
        // and all 100 ports remain.
        if (cell == Vec2i{})
            tile.type = BuildingType::ControlRoom;
        // Looked up once the type is final, so the control room gets its own health.
        tile.health = buildingHealth.at(tile.type);
        if (tile.type == BuildingType::AttachmentPort)
        {
            tile.turret = std::make_unique<TurretInstance>();
            FindTurret(*tile.turret, "Basic Turret");
        }
    }
    entity.AddComponent(ship);
    entity.AddComponent(PhysicsAdvanced{});
    PlayerShipController controller;
    controller.money = 5000.0f;
    entity.AddComponent(controller);
    for (auto& [cell, tile] : entity.GetComponent<Ship>()->buildings)
        tile.owner = &entity;
    return entity;
}

// One Undo and one Redo per iteration on a 500-tile ship whose last edit sold a corner
// tile; the counters give each step's own mean time.
void BM_UndoRedo500Tiles(benchmark::State& state)
{
    Entity entity = BigPlayerShip();
    const auto tiles = static_cast<double>(entity.GetComponent<Ship>()->buildings.size());
    UndoHistory history;
    // The snapshot must precede the edit, since it is the state Undo goes back to.
    history.Push(UndoHistory::Take(entity));
    // This is the last tile laid, i = 499, a shielding tile without a turret.
    entity.GetComponent<Ship>()->buildings.erase({12, 9});
    entity.GetComponent<PlayerShipController>()->money += 5.0f;

    using Clock = std::chrono::steady_clock;
    double undoMs = 0.0, redoMs = 0.0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(history.Undo(entity));
        // One reading ends the undo and starts the redo, so no time falls between the two.
        const auto undone = Clock::now();
        benchmark::DoNotOptimize(history.Redo(entity));
        const auto redone = Clock::now();
        undoMs += std::chrono::duration<double, std::milli>(undone - start).count();
        redoMs += std::chrono::duration<double, std::milli>(redone - undone).count();
    }
    state.counters["tiles"] = tiles;
    // The sum is divided by the iteration count: 300 ms over 100 iterations reports 3.
    state.counters["undo_ms"] = benchmark::Counter(undoMs, benchmark::Counter::kAvgIterations);
    state.counters["redo_ms"] = benchmark::Counter(redoMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UndoRedo500Tiles)->Unit(benchmark::kMillisecond);
}
