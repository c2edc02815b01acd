/*
 * Times the trip of a 500-tile ship to and from its JSON save. BigShip builds the entity in
 * memory, SaveShip turns it into JSON and writes it on each iteration, and LoadShip constructs an
 * entity from the same path. LoadShip writes that file itself first, so either benchmark can run
 * alone.
 */
#include "ecs/Entity.h"
#include "ecs/serialization/EntityJson.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/SavePath.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "game/ships/turrets/TurretInstance.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace
{
// A big late-game ship: 500 tiles, every fifth a port with a turret.
Entity BigShip()
{
    // An ofstream does not create missing folders, so this comes first. The temporary stream
    // closes at its semicolon, so the file is complete before the definitions load.
    std::filesystem::create_directories("Configs");
    std::ofstream("Configs/Turrets.json") << R"({"Basic Turret": {}})";
    LoadTurretDefinitions();
    Entity ship;
    ship.name = "PlayerShip";
    ship.AddComponent(Transform{});
    ship.AddComponent(Ship{});
    ship.AddComponent(PhysicsAdvanced{});
    ship.AddComponent(PlayerShipController{});
    Ship& tiles = *ship.GetComponent<Ship>();
    for (int i = 0; i < 500; ++i)
    {
        Building tile;
        tile.type = i % 5 == 0 ? BuildingType::AttachmentPort : BuildingType::CargoTile;
        tile.health = 10.0f;
        if (tile.type == BuildingType::AttachmentPort)
        {
            tile.turret = std::make_unique<TurretInstance>();
            FindTurret(*tile.turret, "Basic Turret");
        }
        // Each i gets its own cell, x from -12 to 12 and y from -10 to 9: i = 37 lands on {0, -9}.
        tiles.buildings.emplace(Vec2i{i % 25 - 12, i / 25 - 10}, std::move(tile));
    }
    return ship;
}

void SaveShip(benchmark::State& state)
{
    const Entity ship = BigShip();
    const std::string path = SavePath("Saves/ShipMainSave.json");
    for (auto _ : state)
        WriteJsonFile(path, Json(ship), false);
}
BENCHMARK(SaveShip)->Unit(benchmark::kMillisecond);

void LoadShip(benchmark::State& state)
{
    const std::string path = SavePath("Saves/ShipMainSave.json");
    WriteJsonFile(path, Json(BigShip()), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(Entity(path));
}
BENCHMARK(LoadShip)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    SetUpTestEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
