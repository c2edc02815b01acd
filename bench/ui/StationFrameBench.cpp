#include "HeadlessUi.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "game/CampaignState.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/StationReadiness.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "graphics/WindowState.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

namespace
{
// The player's ship of 500 tiles, 25 columns by 20 rows around the control room, every
// tenth one a turret port.
std::unique_ptr<Entity> LargeShip()
{
    auto entity = std::make_unique<Entity>();
    entity->name = "PlayerShip";
    Transform transform;
    transform.size = {40.0f, 40.0f};
    entity->AddComponent(transform);
    Ship ship;
    int made = 0;
    for (int x = -12; x <= 12; ++x)
        for (int y = -10; y < 10; ++y, ++made)
        {
            Building tile;
            tile.type = made % 10 == 0  ? BuildingType::AttachmentPort
                        : made % 3 == 0 ? BuildingType::GeneratorTile
                                        : BuildingType::ShieldingTile;
            if (x == 0 && y == 0)
                tile.type = BuildingType::ControlRoom;
            tile.health = buildingHealth.at(tile.type);
            ship.buildings.emplace(Vec2i{x, y}, std::move(tile));
        }
    entity->AddComponent(std::move(ship));
    entity->AddComponent(PhysicsAdvanced{});
    entity->AddComponent(PlayerShipController{});
    entity->Load();
    return entity;
}

// The game's own work in one station frame: the ship's and controller's update (the build
// tools included), the readiness check behind the READY key, and the HUD's panel and two
// selectors built in the UI library's frame. The GPU's share is left out.
void StationFrame(benchmark::State& state)
{
    SetUpTestEnvironment();
    ImGuiIO& io = StartHeadlessUi();

    Entity* ship = EntityManager::Get().AddEntity(LargeShip());
    currentSceneKind = SceneKind::Station;
    optionPicked = true;
    buildState.buildMode = true;
    buildHud.playerStatsEnabled = buildHud.tileSelectorEnabled = buildHud.toolSelectorEnabled = true;
    for (auto _ : state)
    {
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        ship->Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(CheckReadiness(*ship->GetComponent<Ship>()));
        RunBuildHud(buildHud);
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.counters["tiles"] = static_cast<double>(ship->GetComponent<Ship>()->buildings.size());
    ImGui::DestroyContext();
}
BENCHMARK(StationFrame)->Unit(benchmark::kMicrosecond);
}
