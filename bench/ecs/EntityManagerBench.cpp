/*
 * Times two costs of the entity manager: making one entity from a JSON archetype, and one update
 * pass over a large set of entities. Main writes and loads the archetype before any benchmark
 * runs, and both benchmarks share the singleton manager, so each empties it when done.
 */
#include "ecs/entity_manager/EntityManager.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace
{
// Five components, as a typical hazard or decoration archetype has.
void WriteFiveComponentArchetype()
{
    std::filesystem::create_directories("Entities/Bench");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before LoadArchetypes runs.
    std::ofstream("Entities/Bench/Crate.json") << R"({"name": "Crate", "components": {
        "Transform": {"pos": [10, 20], "size": [40, 40]},
        "Physics": {"velocity": [1, 0]},
        "CircleCollider": {"radius": 1},
        "RandomProperties": {},
        "Cursor": {}}})";
    EntityManager::Get().LoadArchetypes();
}

void MakeEntityFromArchetype(benchmark::State& state)
{
    EntityManager& manager = EntityManager::Get();
    std::size_t made = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.MakeEntity("Crate", ""));
        // Every 10,000th entity triggers a clear with the clock paused, so the set does not keep
        // growing with the iteration count.
        if (++made % 10000 == 0)
        {
            state.PauseTiming();
            manager.ClearEntities();
            manager.Update(0.0f);
            state.ResumeTiming();
        }
    }
    manager.ClearEntities();
    manager.Update(0.0f);
}
BENCHMARK(MakeEntityFromArchetype)->Unit(benchmark::kMicrosecond);

// The whole managed set walked once in update order; the hooks do nothing here, so this
// is the cost of the walk itself.
void UpdateWalk(benchmark::State& state)
{
    EntityManager& manager = EntityManager::Get();
    for (int i = 0; i < state.range(0); ++i)
    {
        auto entity = std::make_unique<Entity>();
        // Names repeat and levels are mixed: i = 100 gives "Entity3", update level 2 and z level
        // 0.
        entity->name = "Entity" + std::to_string(i % 97);
        entity->updateLevel = static_cast<float>(i % 7);
        entity->zLevel = static_cast<float>(i % 5);
        entity->AddComponent(Transform{});
        entity->AddComponent(Cursor{});
        manager.AddEntity(std::move(entity));
    }
    for (auto _ : state)
        manager.Update(0.016f);
    // The library may call this function again, and leftovers would add to the next 10,000.
    manager.ClearEntities();
    manager.Update(0.0f);
}
BENCHMARK(UpdateWalk)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    SetUpTestEnvironment();
    WriteFiveComponentArchetype();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
