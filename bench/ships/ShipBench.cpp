#include "ecs/Entity.h"
#include "game/ships/HullRenderer.h"
#include "game/ships/Ship.h"
#include "graphics/SpriteInstance.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A roughly round hull of about the given number of tiles around the control room, with
// a mix of kinds and some damage.
Entity RoundShip(int tiles)
{
    Entity entity;
    Transform transform;
    transform.size = {40.0f, 40.0f};
    entity.AddComponent(transform);
    Ship ship;
    const int radius = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(tiles) / 3.14159)));
    int placed = 0;
    for (int x = -radius; x <= radius && placed < tiles; ++x)
        for (int y = -radius; y <= radius && placed < tiles; ++y)
            if (x * x + y * y <= radius * radius)
            {
                Building& tile = ship.buildings[{x, y}];
                tile.type = static_cast<BuildingType>(((x * 7 + y * 3) % 6 + 6) % 6);
                tile.health = (x + y) % 4 == 0 ? 1.0f : 100.0f;
                ++placed;
            }
    ship.buildings[{0, 0}].type = BuildingType::ControlRoom;
    entity.AddComponent(ship);
    entity.AddComponent(PhysicsAdvanced{});
    return entity;
}

// One frame of a 400-tile ship without its GL calls: the ship's update and the building
// of its hull records.
void ShipUpdateAndHullRecords(benchmark::State& state)
{
    Entity entity = RoundShip(400);
    Ship& ship = *entity.GetComponent<Ship>();
    std::vector<SpriteInstance> instances;
    for (auto _ : state)
    {
        ship.Update(entity, 0.016f);
        BuildHullInstances(entity, ship, instances);
        benchmark::DoNotOptimize(instances.data());
    }
    state.counters["tiles"] = static_cast<double>(ship.buildings.size());
    state.counters["records"] = static_cast<double>(instances.size());
}
BENCHMARK(ShipUpdateAndHullRecords)->Unit(benchmark::kMicrosecond);

// The connectivity flood after a hit; it must grow linearly with the tiles.
void DisconnectedTiles(benchmark::State& state)
{
    Entity entity = RoundShip(static_cast<int>(state.range(0)));
    const Ship& ship = *entity.GetComponent<Ship>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ship.DisconnectedTiles());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DisconnectedTiles)->Arg(500)->Arg(2000)->Arg(8000)->Complexity()->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    SetUpTestEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
