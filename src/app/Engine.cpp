/*
 * Brings up the game's systems in a fixed order and runs their updates, draws and exits in that
 * same order. The constructor loads the configuration, then adds the systems one by one and
 * connects them to game code through callbacks. Adding a system runs its Init at once, so the
 * order of the constructor's lines is the order of initialisation. ExitAll also goes forwards
 * through the list, not backwards.
 */
#include "app/Engine.h"

#include "audio/AudioSystem.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/Trace.h"
#include "engine/TraceSystem.h"
#include "engine/config/ConfigTable.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/timer/TimerSystem.h"
#include "game/content/EventSystem.h"
#include "game/content/EventsConfig.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/StationDescriptionsConfig.h"
#include "game/scenes/TutorialTextSystem.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/ShipCollisionSystem.h"
#include "game/ships/TileDestruction.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "graphics/Background.h"
#include "graphics/CameraManager.h"
#include "graphics/FramePasses.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/PostProcessor.h"
#include "graphics/ScreenSpace.h"
#include "particles/ParticleManager.h"
#include "ui/CheatSystem.h"
#include "ui/UiSystem.h"

Engine::Engine()
{
    // These tables come before the first AddSystem, so an Init can already rely on them.
    LoadConfig(GeneralBalancingConfig());
    LoadConfig(BuildingsConfig());
    LoadConfig(EventsConfig());
    LoadConfig(StationDescriptionsConfig());
    AddSystem(TraceSystem::Get());
    Trace(" [Engine] Initialized");
    AddSystem(GraphicsSystem::Get());
    AddSystem(CameraManager::Get());
    AddSystem(InputSystem::Get());
    InputSystem::Get().toWorld = PointToWorld;
    AddSystem(AudioSystem::Get());
    AddSystem(ParticleManager::Get());
    AddSystem(SceneSystem::Get());
    SceneSystem::Get().onSwitched = ClearParticles;
    AddSystem(EventSystem::Get());
    AddSystem(TimerSystem::Get());
    // The turrets are known before the archetypes that mount them are read.
    LoadTurretDefinitions();
    // The pool and the camera view are set before the entity manager is added, so both are in
    // place when its Init runs.
    EntityManager::Get().SetPool(&ProjectileManager::Get());
    EntityManager::Get().cameraView = []() -> std::optional<EntityView>
    {
        // Without a current camera there is no view to give. Camera and screen size are read at
        // each call, so a later camera switch or resize is followed.
        if (currentCamera == nullptr)
            return std::nullopt;
        return EntityView{currentCamera->position, currentCamera->currentZoom, screenWidth, screenHeight};
    };
    AddSystem(EntityManager::Get());
    AddSystem(ShipCollisionSystem::Get());
    ShipCollisionSystem::Get().bounce = shipBounce;
    AddSystem(CheatSystem::Get());
    AddSystem(UiSystem::Get());
    AddSystem(PostProcessor::Get());
    AddSystem(TutorialTextSystem::Get());
    poisonDamage = PoisonPlayerShip;
    afterUpdate = [] { RunBuildHud(buildHud); };
}

Engine::~Engine()
{
    ExitAll();
}

void Engine::AddSystem(ISystem& system, std::type_index type, std::string_view name)
{
    system.Init();
    // The trace log is set up like any system but is the engine's own plumbing, so it is
    // neither announced nor driven each frame.
    if (name == "TraceSystem")
        return;
    TraceFormat(" [System] Initialized - {}", name);
    // Both lists grow together: names[i] belongs to systems[i], which ExitAll relies on when it
    // logs.
    systems.emplace_back(type, &system);
    names.push_back(name);
}

void Engine::Update(float dt)
{
    for (auto& [type, system] : systems)
        system->Update(dt);
    if (afterUpdate)
        afterUpdate();
}

void Engine::Draw()
{
    // Systems draw between the start of the world pass and its compositing; the UI pass comes
    // last, so it lands over the finished world.
    BeginWorldPass();
    for (auto& [type, system] : systems)
        system->Draw();
    CompositeWorldPass();
    RenderUiPass();
}

void Engine::ExitAll()
{
    // GameApp::Shutdown calls this while the UI context still exists, and the destructor calls it
    // again; the flag turns the second call into nothing.
    if (exited)
        return;
    exited = true;
    Trace(" [Engine] Exiting");
    for (std::size_t i = 0; i < systems.size(); ++i)
    {
        TraceFormat(" [System] Exiting - {}", names[i]);
        systems[i].second->Exit();
    }
    Trace(" [Engine] Shutting Down");
}
