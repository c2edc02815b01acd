#include "game/scenes/TransportScene.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/Random.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"
#include "game/content/EventSystem.h"
#include "game/economy/AugmentType.h"
#include "game/economy/GeneralBalancing.h"
#include "game/economy/RunTotals.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/ships/DefaultSound.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/TileDestruction.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/PostProcessor.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "particles/ParticleEmitter.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "save/PlayerShipSave.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiImage.h"

#include <imgui.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
constexpr float TutorialEndPointDistance = 8000.0f;
constexpr float DeathSeconds = 3.0f;
constexpr float FlashSeconds = 1.5f;
constexpr float ZoomOutRate = 20.0f;
constexpr float LoseTextHeight = 90.0f;
constexpr std::array<float, 5> LoseTextWidths = {678.0f, 829.0f, 754.0f, 984.0f, 832.0f};
constexpr std::array<const char*, 4> FlightSongs = {"Black Hole", "Star Parallax", "Dust Ambient", "Rust Bucket"};
constexpr const char* SkipPopup = "Skip Tutorial";
constexpr const char* FlashImage = "Assets/Prop/Scenes/GameOver/whiteFlash.png";
constexpr const char* Buttons[] = {"stationSceneButton", "tutorialContinue", "menuSceneButton"};

void SetButtonHidden(const char* name, bool hidden)
{
    if (UiButton* button = FindNamed<UiButton>(name))
        button->hidden = hidden;
}

void DestroyNamed(const char* name)
{
    for (Entity* entity : EntityManager::Get().FindEntities(name))
        entity->isDestroyed = true;
}

// A living ship: its first Ship not destroyed, and the player's controller.
bool IsLivingPlayerShip(const Entity& entity)
{
    const Ship* ship = entity.GetComponent<Ship>();
    return ship != nullptr && !ship->destroyed && entity.GetComponent<PlayerShipController>() != nullptr;
}

// One particle flying off from a point at a speed, in a random direction.
void EmitOne(const char* texture, Vec2f at, float speed, float size, float lifeTime, const Color& begin,
             const Color& end, float rotationDegrees)
{
    ParticleEmitter emitter;
    emitter.texture = GetTexture(texture, 1, 1, false);
    emitter.velocity = {0.0f, speed};
    emitter.angleDeg = RandomFloat(0.0f, 2.0f * Pi);
    emitter.sizeBegin = size;
    emitter.sizeEnd = size * 0.4f;
    emitter.lifeTime = lifeTime;
    emitter.colorBegin = begin;
    emitter.colorEnd = end;
    emitter.rotationSpeed = rotationDegrees * Pi / 180.0f;
    emitter.rotationSpeedVariation = 1.5f;
    emitter.zIndex = 5.0f;
    emitter.affectedByParentRotation = false;
    emitter.SpawnParticle(at, {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
}

bool AudioSilenced()
{
    std::error_code error;
    return std::filesystem::exists(SavePath("DontPlayAudio.txt"), error);
}
}

void TurnIntoPlayerShip(Entity& ship)
{
    TraceFormat("Turning {} into player ship", ship.name);
    ship.name = "PlayerShip";
    if (ship.GetComponent<PlayerShipController>() == nullptr)
        ship.AddComponent(PlayerShipController{}).Init(ship);
}

void TransportScene::Init()
{
    runDestroyPayout = 0.0f;
    runDestroyedEnemyTiles = 0;
    currentSceneKind = SceneKind::Transport;
    EventSystem::Get().currentDifficulty = CurrentDifficulty;
    SwarmingShipAI::ClearSwarm();
    PreparePlayerShip();

    buildState.buildMode = false;
    PostProcessor::Get().ResetEffects();
    run = {};
    skipTutorialAsked = false;

    EntityManager& entities = EntityManager::Get();
    for (const char* archetype : {"EndPoint", "ArrowToEnd", "WindEntity", "NebulaBackground", "StarsBackground",
                                  "PlanetsBackground", "ObjectsBackground", "FogBackground"})
        entities.MakeEntity(archetype, "");
    if (!AudioSilenced())
        PlaySong(FlightSongs[static_cast<std::size_t>(RandomInt(0, static_cast<int>(FlightSongs.size()) - 1))]);
    SetCamera("DefaultCam");

    deathSound = DefaultSound("Audio/Notifications/Death_Impact.mp3", "NotificationsGroup", 1.0f);
    if (tutorialRun)
    {
        if (currentCamera != nullptr)
            currentCamera->currentZoom = 4.0f;
        if (Entity* player = entities.GetPlayerShip())
            if (PlayerShipController* controller = player->GetComponent<PlayerShipController>())
                controller->controlsEnabled = false;
        if (ArrowToEnd* arrow = FindNamed<ArrowToEnd>("ArrowToEnd"))
        {
            arrow->active = false;
            run.savedArrowSize = arrow->size;
        }
        if (Entity* picture = CreateImage("TransportTutorial", "Assets/Prop/Scenes/Tutorial/imageTutorialMove.png", "R",
                                          -161.0f, 0.0f, 322.0f, 626.0f))
            if (UiImage* image = picture->GetComponent<UiImage>())
                image->hidden = false;
        launched = false;
        eventsEnabled = false;
        tutorialThrusterSound = DefaultSound("Audio/SFX/Ship_Thruster.mp3", "SfxGroup", 0.5f, true);
        tutorialThrusterSound.priority = 10;
        tutorialThrusterSound.Play();
        tutorialThrusterSound.FadeVolume(0.0f, 0.0f, 0.0f);
    }
    else
        eventsEnabled = true;
    ResetTimelines();
    BuildUi();
    if (Entity* player = entities.GetPlayerShip())
        if (const Ship* ship = player->GetComponent<Ship>())
            run.initialTileCount = static_cast<int>(ship->buildings.size());
}

void TransportScene::PreparePlayerShip()
{
    EntityManager& entities = EntityManager::Get();
    Entity* player = nullptr;
    if (tutorialRun)
    {
        // The tutorial flies its own ship; any other is set aside.
        while (Entity* other = entities.GetPlayerShip())
            other->isDestroyed = true;
        // Named before it joins the world, so it is found by name from the first frame.
        if (std::unique_ptr<Entity> starter = entities.CreateUnmanagedEntity("StarterShip", ""))
        {
            TurnIntoPlayerShip(*starter);
            player = entities.AddEntity(std::move(starter));
        }

        if (endPointDistance != TutorialEndPointDistance)
            savedEndPointDistance = endPointDistance;
        endPointDistance = TutorialEndPointDistance;
    }
    else
    {
        player = entities.GetPlayerShip();
        if (player == nullptr)
            player = entities.MakeEntity("EmptyPlayerShip", "");
        // A tutorial's short distance never outlives the tutorial.
        if (endPointDistance != TutorialEndPointDistance)
            savedEndPointDistance = endPointDistance;
        else if (savedEndPointDistance)
            endPointDistance = *savedEndPointDistance;
    }
    if (player == nullptr)
        return;
    if (Ship* ship = player->GetComponent<Ship>())
    {
        ship->boostTimer = -10000.0f;
        ship->ResetHealth();
        for (auto& [cell, tile] : ship->buildings)
            if (tile.turret)
                tile.turret->restRotation = tile.turret->rotation;
    }
    if (Transform* transform = player->GetComponent<Transform>())
        transform->position = {};
}

void TransportScene::BuildUi()
{
    const float h = static_cast<float>(screenHeight);
    // The white flash of a lost ship lies under the lose text and the buttons: elements stack
    // in the order they are made.
    if (Entity* flash = CreateImage("DeathFlash", FlashImage, "C", 0.0f, 0.0f, 5000.0f, 5000.0f))
        if (UiImage* image = flash->GetComponent<UiImage>())
            image->hidden = true;
    const ButtonStyle style = MenuButtonStyle();
    CreateButton("stationSceneButton", "Play Again", GoToStation, "C", 0.0f, h / 4.0f, 200.0f, 50.0f, style);
    CreateButton("tutorialContinue", "Continue", GoToStation, "C", 0.0f, h / 4.0f, 200.0f, 50.0f, style);
    CreateButton("menuSceneButton", "Main Menu", GoToMainMenu, "C", 0.0f, h / 4.0f + 90.0f, 200.0f, 50.0f, style);
    run.deathTextVariant = RandomInt(1, 5);
    const float scale = windowScale * 0.5f;
    CreateImage("loseTextImg", "Assets/Prop/Scenes/GameOver/deathText" + std::to_string(run.deathTextVariant) + ".png",
                "C", 0.0f, 0.0f, LoseTextWidths[static_cast<std::size_t>(run.deathTextVariant - 1)] * scale,
                LoseTextHeight * scale);
    for (const char* name : Buttons)
        SetButtonHidden(name, true);
    if (UiImage* lose = FindNamed<UiImage>("loseTextImg"))
        lose->hidden = true;
    StartEnterOverlay();
}

void TransportScene::SkipTutorial()
{
    tutorialRun = false;
    skipTutorialAsked = true;
    GoToStation();
    if (Entity* player = EntityManager::Get().GetPlayerShip())
        if (PlayerShipController* controller = player->GetComponent<PlayerShipController>())
            controller->money = startingMoney; // the purse a new ship gets
}

void TransportScene::PlayTutorial()
{
    skipTutorialAsked = true;
}

void TransportScene::AskToSkipTutorial()
{
    optionPicked = false;
    if (!ImGui::IsPopupOpen(SkipPopup))
        ImGui::OpenPopup(SkipPopup);
    const ImVec2 size{560.0f, 200.0f};
    ImGui::SetNextWindowSize(size);
    ImGui::SetNextWindowPos({static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f},
                            ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(SkipPopup, nullptr,
                                ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings))
        return;
    {
        FontScope font("PixelOperatorMono@28");
        const char* question = "Skip the Tutorial?";
        const float width = ImGui::GetWindowWidth();
        ImGui::SetCursorPosX((width - ImGui::CalcTextSize(question).x) * 0.5f);
        ImGui::SetCursorPosY(60.0f);
        ImGui::TextUnformatted(question);
        ImGui::SetCursorPos({(width - 2.0f * 200.0f - 20.0f) * 0.5f, 120.0f});
        if (ImGui::Button("Yes", {200.0f, 50.0f}))
        {
            ImGui::CloseCurrentPopup();
            SkipTutorial();
        }
        ImGui::SameLine(0.0f, 20.0f);
        if (ImGui::Button("No", {200.0f, 50.0f}))
        {
            ImGui::CloseCurrentPopup();
            PlayTutorial();
        }
    }
    ImGui::EndPopup();
}

void TransportScene::Update(float dt)
{
    if (tutorialRun && !skipTutorialAsked)
        AskToSkipTutorial();

    EntityManager& entities = EntityManager::Get();
    Entity* player = entities.GetPlayerShip();
    Entity* living = nullptr;
    entities.ForEachEntity(
        [&living](Entity& ship)
        {
            if (living == nullptr && !ship.isDestroyed && IsLivingPlayerShip(ship))
                living = &ship;
        });
    if (living != nullptr)
    {
        if (currentCamera != nullptr)
            run.savedZoom = currentCamera->currentZoom;
        if (const PhysicsAdvanced* physics = living->GetComponent<PhysicsAdvanced>())
        {
            run.savedVelocity = physics->velocity;
            run.savedRotationalVelocity = physics->rotationalVelocity;
        }
        if (const Transform* transform = living->GetComponent<Transform>())
            run.savedRotation = transform->rotation;
        CheckArrival(*living);
        const Ship* ship = living->GetComponent<Ship>();
        if (ship != nullptr && run.initialTileCount > 0)
            PostProcessor::Get().DamageEffect(
                1.0f - static_cast<float>(ship->buildings.size()) / static_cast<float>(run.initialTileCount), dt);
    }
    else if (player != nullptr)
        Death(*player, dt);

    if (tutorialRun && skipTutorialAsked)
    {
        run.tutorialDelay -= dt;
        if (run.tutorialDelay <= 0.0f)
        {
            TutorialStep(player, dt);
            const PhysicsAdvanced* physics = player != nullptr ? player->GetComponent<PhysicsAdvanced>() : nullptr;
            const bool moving =
                physics != nullptr && (physics->acceleration.x != 0.0f || physics->acceleration.y != 0.0f ||
                                       physics->rotationalAcceleration != 0.0f);
            // The rates are fractions of a second's way toward the target.
            if (moving)
                tutorialThrusterSound.FadeVolume(dt, 0.4f, 1.0f / 0.05f);
            else
                tutorialThrusterSound.FadeVolume(dt, 0.0f, 1.0f / 0.1f);
        }
    }
    if (player != nullptr)
        DrawBoostBar(*player);
    UpdateTransportUi();
}

void TransportScene::CheckArrival(Entity& player)
{
    const Entity* end = EntityManager::Get().FindEntity("EndPoint");
    const Transform* endTransform = end != nullptr ? end->GetComponent<Transform>() : nullptr;
    const Transform* transform = player.GetComponent<Transform>();
    if (endTransform == nullptr || transform == nullptr)
        return;
    const float r = std::max(endTransform->size.x, endTransform->size.y);
    const Vec2f d = endTransform->position - transform->position;
    if (r * r < d.x * d.x + d.y * d.y || leavingScene)
        return;
    DefaultSound("Audio/Notifications/SuccessStinger.mp3", "NotificationsGroup", 1.0f).Play();
    leavingScene = true;
    transitionActive = true;
    if (Ship* ship = player.GetComponent<Ship>())
        ship->boostTimer = 0.0f;
    nextScene = static_cast<int>(SceneKind::Reward);
    StartExitOverlay();
}

void TransportScene::Death(Entity& player, float dt)
{
    Ship* ship = player.GetComponent<Ship>();
    PhysicsAdvanced* physics = player.GetComponent<PhysicsAdvanced>();
    Transform* transform = player.GetComponent<Transform>();
    if (ship == nullptr)
        return;
    PostProcessor::Get().ResetEffects();
    if (currentCamera != nullptr)
        currentCamera->playerCanZoom = false;
    if (!run.playerDead)
        Trace("The player's ship is lost");
    run.playerDead = true;

    if (run.deathSlowdown > 0.0f)
    {
        if (!run.musicWoundDown)
        {
            WindDownMusic();
            run.musicWoundDown = true;
        }
        ship->thrusterSound.Stop();
        run.deathSlowdown -= dt / DeathSeconds;
        run.deathExplosionTimer -= dt / DeathSeconds;
        const float s = std::max(run.deathSlowdown, 0.0f);
        if (currentCamera != nullptr)
            currentCamera->currentZoom = s * run.savedZoom + (1.0f - s);
        if (physics != nullptr)
        {
            physics->velocity = run.savedVelocity * s;
            physics->rotationalVelocity = s * run.savedRotationalVelocity;
        }
        run.deathShakeIntensity += dt * 5.0f;
        StartShake(run.deathShakeIntensity, 0.1f);
        ship->immortal = true;
        if (run.deathExplosionTimer < 0.0f && ship->buildings.size() > 3)
            DeathExplosion(player);
        return;
    }

    if (!run.deathFinished)
        Trace("The wreck is gone: game over");
    run.deathFinished = true;
    ship->immortal = false;
    const Vec2f at = transform != nullptr ? transform->position : Vec2f{};
    if (!epilepsyMode)
    {
        run.flashAlpha = std::max(run.flashAlpha - dt / FlashSeconds, 0.0f);
        if (UiImage* flash = FindNamed<UiImage>("DeathFlash"))
        {
            flash->alpha = run.flashAlpha;
            flash->hidden = run.flashAlpha <= 0.0f;
        }
        if (run.flashParticlesLeft > 0)
        {
            --run.flashParticlesLeft;
            EmitOne("Assets/Graphics/Particle/circle_02.png", at, 0.0f, 4000.0f, 1.5f, {1.0f, 1.0f, 1.0f, 1.0f},
                    {1.0f, 0.9f, 0.7f, 0.0f}, 0.0f);
        }
    }
    if (physics != nullptr)
    {
        physics->velocity = {};
        physics->rotationalVelocity = 0.0f;
    }
    if (transform != nullptr)
        transform->rotation = run.savedRotation;
    while (!ship->buildings.empty())
    {
        const Vec2i cell = ship->buildings.begin()->first;
        DestroyTile(player, cell, false);
        ship->buildings.erase(cell); // a tile the rules keep would hold the wreck for ever
    }
    if (currentCamera != nullptr)
    {
        if (currentCamera->currentZoom < currentCamera->zoomMax)
            currentCamera->currentZoom += dt * ZoomOutRate;
        else
            currentCamera->currentZoom = currentCamera->zoomMax;
    }
    if (UiImage* lose = FindNamed<UiImage>("loseTextImg"))
        lose->hidden = false;
    LoseTextBeat(dt);
    if (!run.deathShakeStarted)
    {
        run.deathShakeStarted = true;
        StartShake(2.0f, 300.0f);
    }
    deathSound.PlayOnce();
}

void TransportScene::DeathExplosion(Entity& player)
{
    Ship* ship = player.GetComponent<Ship>();
    auto tile = ship->buildings.begin();
    std::advance(tile, RandomInt(0, static_cast<int>(ship->buildings.size()) - 1));
    const Vec2i cell = tile->first;
    const Vec2f at = TileToWorld(player, cell);
    EmitOne("Assets/Graphics/Particle/circle_02.png", at, RandomFloat(300.0f, 1000.0f), 400.0f, 0.4f,
            {1.0f, 0.95f, 0.8f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f}, 0.0f);
    const std::array<std::pair<const char*, float>, 3> scorches = {
        std::pair{"Assets/Graphics/Particle/scorch_01.png", 400.0f},
        std::pair{"Assets/Graphics/Particle/scorch_02.png", 500.0f},
        std::pair{"Assets/Graphics/Particle/scorch_03.png", 340.0f}};
    for (const auto& [texture, speed] : scorches)
        EmitOne(texture, at, speed, 160.0f, 0.8f, {1.0f, 0.7f, 0.3f, 1.0f}, {0.5f, 0.1f, 0.05f, 0.0f},
                RandomFloat(0.0f, 360.0f));
    DestroyTile(player, cell, false);
    run.deathExplosionTimer = RandomFloat(0.05f, 0.25f);
}

void TransportScene::LoseTextBeat(float dt)
{
    UiImage* lose = FindNamed<UiImage>("loseTextImg");
    if (lose == nullptr)
        return;
    const Vec2f base{LoseTextWidths[static_cast<std::size_t>(run.deathTextVariant - 1)] * windowScale * 0.5f,
                     LoseTextHeight * windowScale * 0.5f};
    if (epilepsyMode)
    {
        lose->size = base;
        lose->pos = {};
        return;
    }
    float& t = run.loseTextPulse;
    t += dt;
    if (t > 1.0f && t < 2.0f)
    {
        lose->size = base * 1.3f;
        t += 1.0f;
    }
    else if (t > 2.05f && t < 3.05f)
    {
        lose->size = base;
        t += 1.0f;
    }
    else if (t > 3.5f && t < 4.5f)
    {
        lose->size = base * 1.1f;
        t += 1.0f;
    }
    else if (t > 4.6f && t < 5.6f)
    {
        lose->size = base;
        t += 1.0f;
    }
    else if (t > 6.0f && t < 7.0f)
    {
        lose->pos = lose->pos + Vec2f{50.0f, -50.0f};
        t += 1.0f;
    }
    else if (t > 7.05f)
    {
        lose->pos = lose->pos + Vec2f{-50.0f, 50.0f};
        t = 0.7f;
    }
}

void TransportScene::TutorialStep(Entity* player, float dt)
{
    if (player == nullptr)
    {
        Trace("[ERROR] Player ship not found in tutorial update");
        return;
    }
    UiImage* picture = FindNamed<UiImage>("TransportTutorial");
    // The picture stands at the side of the screen away from the arrow to the end point, so
    // it never hides the arrow nor the distance under it.
    const ArrowToEnd* edgeArrow = FindNamed<ArrowToEnd>("ArrowToEnd");
    const bool arrowOnRight = edgeArrow == nullptr || currentCamera == nullptr ||
                              (edgeArrow->edgePosition - currentCamera->position)
                                      .Dot({currentCamera->right[0], currentCamera->right[1]}) >= 0.0f;
    const auto show = [picture, arrowOnRight](const char* path)
    {
        if (picture == nullptr)
            return;
        picture->imageFilepath = path;
        picture->size = {322.0f, 626.0f};
        picture->anchor = arrowOnRight ? Vec2f{0.0f, 0.5f} : Vec2f{1.0f, 0.5f};
        picture->pos = {arrowOnRight ? 161.0f : -161.0f, 0.0f};
    };
    PhysicsAdvanced* physics = player->GetComponent<PhysicsAdvanced>();
    PlayerShipController* controller = player->GetComponent<PlayerShipController>();
    Ship* ship = player->GetComponent<Ship>();
    float& timer = run.tutorialStepTimer;
    switch (run.tutorialStep)
    {
    case 0:
        if (controller != nullptr)
            controller->controlsEnabled = true;
        if (physics != nullptr)
            physics->rotationalAcceleration = 0.0f;
        show("Assets/Prop/Scenes/Tutorial/imageTutorialMove.png");
        if (physics != nullptr && physics->velocity.Length() > 0.0f)
        {
            timer -= dt;
            if (timer <= 0.0f)
            {
                timer = 2.0f;
                run.tutorialStep = 1;
            }
        }
        else
            timer = 3.0f;
        break;
    case 1:
        show("Assets/Prop/Scenes/Tutorial/imageTutorialTurn.png");
        if (physics != nullptr && physics->rotationalVelocity != 0.0f)
        {
            timer -= dt;
            if (timer <= 0.0f)
            {
                // The delivery step shows the arrow at the camera while its timer is above 0.
                timer = 2.0f;
                run.tutorialStep = 2;
            }
        }
        else
            timer = 2.0f;
        break;
    case 2:
    {
        timer -= dt;
        Entity* arrowEntity = EntityManager::Get().FindEntity("ArrowToEnd");
        if (timer <= 2.0f && arrowEntity != nullptr)
        {
            show("Assets/Prop/Scenes/Tutorial/imageTutorialDeliverCargo.png");
            ArrowToEnd* arrow = arrowEntity->GetComponent<ArrowToEnd>();
            Transform* at = arrowEntity->GetComponent<Transform>();
            if (arrow != nullptr && at != nullptr && !arrow->active)
            {
                const float zoom = currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
                const Vec2f camera = currentCamera != nullptr ? currentCamera->position : Vec2f{};
                const float large = windowScale * 400.0f;
                if (timer > 0.0f)
                {
                    at->position = camera;
                    at->size = {large * zoom, large * zoom};
                }
                else
                {
                    // The world holds still while the arrow shows where to go.
                    RequestPause(PauseRequester::TutorialIntro, true);
                    run.arrowIntroProgress = std::min(run.arrowIntroProgress + unpausedDeltaTime / 1.5f, 1.0f);
                    const float p = run.arrowIntroProgress;
                    const float side = (large + (run.savedArrowSize - large) * p) * zoom;
                    at->position = camera + (arrow->edgePosition - camera) * p;
                    at->size = {side, side};
                    at->rotation = arrow->edgeAngle * p;
                    if (p >= 1.0f)
                    {
                        RequestPause(PauseRequester::TutorialIntro, false);
                        arrow->active = true;
                        launched = true;
                        EntityManager::Get().MakeEntity("EnemyShip_Tutorial", "");
                    }
                }
            }
        }
        const Entity* end = EntityManager::Get().FindEntity("EndPoint");
        const Transform* endAt = end != nullptr ? end->GetComponent<Transform>() : nullptr;
        const Transform* shipAt = player->GetComponent<Transform>();
        if (endAt != nullptr && shipAt != nullptr &&
            (endAt->position - shipAt->position).Length() < std::max(endAt->size.x, endAt->size.y) + 2500.0f)
            run.tutorialStep = 3;
        break;
    }
    case 3:
        show("Assets/Prop/Scenes/Tutorial/imageTutorialBoost.png");
        if (ship != nullptr && InputSystem::Get().Frame().Down(Key::Space) &&
            !InputSystem::Get().Frame().devWindowFocused)
            timer = ship->MaxBoostTime();
        break;
    default: break;
    }
}

void TransportScene::DrawBoostBar(Entity& player) const
{
    const Ship* ship = player.GetComponent<Ship>();
    if (ship == nullptr)
        return;
    const float t = ship->boostTimer;
    const float m = ship->MaxBoostTime();
    const float c = ship->augments.Value(AugmentType::BoostCooldown);
    if (m == 0.0f)
        return;
    const float f = t < 0.0f ? t / -c : t / m;
    ImGui::SetNextWindowPos(
        {static_cast<float>(screenWidth) * 0.5f - 200.0f, static_cast<float>(screenHeight) - 50.0f - 20.0f});
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram,
                          f < 1.0f ? ImVec4{0.0f, 1.0f, 1.0f, 0.5f} : ImVec4{0.0f, 1.0f, 1.0f, 0.9f});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, {0.0f, 0.0f, 0.0f, 0.6f});
    ImGui::PushStyleColor(ImGuiCol_Border, {1.0f, 1.0f, 1.0f, 1.0f});
    ImGui::PushStyleColor(ImGuiCol_Text, {1.0f, 1.0f, 1.0f, 1.0f});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, {0.0f, 0.0f, 0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 3.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    {
        FontScope font("PlayerStatsMoneySymbol");
        const ImGuiWindowFlags flags =
            ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
            ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
            ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs;
        if (ImGui::Begin("BoostBar", nullptr, flags))
            ImGui::ProgressBar(f, {400.0f, 50.0f});
        ImGui::End();
    }
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(5);
}

void TransportScene::UpdateTransportUi()
{
    const bool tutorial = tutorialRun;
    if (pauseMenuOpen && run.playerDead)
        for (const char* name : Buttons)
            SetButtonHidden(name, true);
    else if (!run.playerDead)
        for (const char* name : Buttons)
            SetButtonHidden(name, true);
    else if (run.deathFinished)
    {
        SetButtonHidden("menuSceneButton", false);
        SetButtonHidden("tutorialContinue", !tutorial);
        SetButtonHidden("stationSceneButton", tutorial);
    }
    else
    {
        DestroyNamed("ArrowToEnd");
        DestroyNamed("DistanceText");
        for (const char* name : Buttons)
            SetButtonHidden(name, true);
        if (tutorial)
            if (UiImage* picture = FindNamed<UiImage>("TransportTutorial"))
                picture->hidden = true;
    }
    FollowSceneFlow();
}

void TransportScene::Exit()
{
    PostProcessor::Get().ClearDecorativeEffects();
    SetCamera("DefaultCam"); // ends any shake: the camera is back where it was configured

    EntityManager& entities = EntityManager::Get();
    entities.ClearEntitiesExcept({"PlayerShip", "BlackOverlay"});
    if (skipTutorialAsked)
    {
        std::remove(SavePath(PlayerShipSavePath).c_str());
        MakeNewPlayerShip();
        skipTutorialAsked = false;
    }
    ProjectileManager::Get().DestroyAll();
    // A flight left during the tutorial's arrow (its pause menu's Title) holds nothing still.
    RequestPause(PauseRequester::TutorialIntro, false);
    deathSound.playedLatch = false;
    launched = false;
    RemoveSceneOverlays();
    if (tutorialRun)
    {
        std::remove(SavePath(PlayerShipSavePath).c_str());
        MakeNewPlayerShip();
    }
    // Also after a skipped tutorial, whose engine hum would otherwise loop on unheard.
    tutorialThrusterSound.Stop();
    if (Entity* player = entities.GetPlayerShip())
        if (Ship* ship = player->GetComponent<Ship>())
        {
            // Only the death sequence makes a ship immortal; a ship lost during the arrival's
            // fade must not carry that into the reward and the save.
            ship->immortal = false;
            ship->ResetHealth();
            for (auto& [cell, tile] : ship->buildings)
                if (tile.turret)
                {
                    tile.turret->followsCursor = false;
                    tile.turret->rotation = tile.turret->restRotation;
                }
        }
}
