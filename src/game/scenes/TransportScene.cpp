/*
 * Runs the flight between stations, from the ship's preparation to its arrival or loss. Init
 * resets the run record first, then readies the ship, world, sound and interface, since the later
 * steps write into that record. Update looks for a living player ship: while there is one, it
 * notes its motion and checks for arrival; once only a lost one remains, it hands over to the
 * death sequence, which works from those notes. The tutorial shares this path, steered by
 * tutorialRun and skipTutorialAsked. Exit clears the world but keeps or replaces the player's
 * ship, leaving it fit for the next scene.
 */
#include "game/scenes/TransportScene.h"
#include "game/scenes/BoostBar.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/content/EventSystem.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/TransportDeath.h"
#include "game/scenes/TransportTutorial.h"
#include "game/ships/DefaultSound.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/PostProcessor.h"
#include "graphics/WindowState.h"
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
// Doubles as a marker: PreparePlayerShip compares endPointDistance with this very value to tell
// whether a tutorial's distance is still in place. The exact float comparison works because the
// same constant was assigned.
constexpr float TutorialEndPointDistance = 8000.0f;
constexpr std::array<const char*, 4> FlightSongs = {"Black Hole", "Star Parallax", "Dust Ambient", "Rust Bucket"};
constexpr const char* SkipPopup = "Skip Tutorial";
constexpr const char* FlashImage = "Assets/Prop/Scenes/GameOver/whiteFlash.png";
// Hidden as a group, but shown in pairs: the menu button with either Play Again or Continue.
constexpr const char* GameOverButtons[] = {"stationSceneButton", "tutorialContinue", "menuSceneButton"};

void DestroyNamed(const char* name)
{
    for (Entity* entity : EntityManager::Get().FindEntities(name))
        entity->isDestroyed = true;
}

// A living ship: its first Ship not destroyed, and the player's controller.
bool IsLivingPlayerShip(const Entity& entity)
{
    // An entity can still be the player's ship by name while failing this test; that difference is
    // what sends Update into the death sequence.
    const Ship* ship = entity.GetComponent<Ship>();
    return ship != nullptr && !ship->destroyed && entity.GetComponent<PlayerShipController>() != nullptr;
}

bool AudioSilenced()
{
    // The error_code overload reports failure without throwing, and a failed lookup counts as the
    // file being absent, so music plays.
    std::error_code error;
    return std::filesystem::exists(SavePath("DontPlayAudio.txt"), error);
}
}

// Safe to repeat on the same ship: the name is simply set again, and a controller already there is
// kept rather than doubled.
void TurnIntoPlayerShip(Entity& ship)
{
    TraceFormat("Turning {} into player ship", ship.name);
    ship.name = "PlayerShip";
    if (ship.GetComponent<PlayerShipController>() == nullptr)
        ship.AddComponent(PlayerShipController{}).Init(ship);
}

void TransportScene::Init()
{
    // The map's countdown launches a flight as it switches here: the run starts afresh, and
    // under way when the map launched it.
    const bool fromTheMap = launched;
    ResetRun();
    launched = fromTheMap && !tutorialRun; // the tutorial launches itself once its arrow has shown the way
    currentSceneKind = SceneKind::Transport;
    EventSystem::Get().currentDifficulty = CurrentDifficulty;
    PreparePlayerShip();

    buildState.buildMode = false;
    PostProcessor::Get().ResetEffects();
    // Must come before the tutorial setup, BuildUi and the tile count below, which store the
    // arrow's size, the lose text's number and the starting tiles in this record.
    run = {};
    skipTutorialAsked = false;

    EntityManager& entities = EntityManager::Get();
    for (const char* archetype : {"EndPoint", "ArrowToEnd", "WindEntity", "NebulaBackground", "StarsBackground",
                                  "PlanetsBackground", "ObjectsBackground", "FogBackground"})
        entities.MakeEntity(archetype, "");
    // The upper bound is the size less one: with four songs the draw runs from 0 to 3, matching
    // the array's indices.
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
        // The arrow was made from its archetype above, so it can be found by now. Its size is kept
        // in the run record before the tutorial's steps get to work.
        if (ArrowToEnd* arrow = FindNamed<ArrowToEnd>("ArrowToEnd"))
        {
            arrow->active = false;
            run.savedArrowSize = arrow->size;
        }
        if (Entity* picture = CreateImage("TransportTutorial", "Assets/Prop/Scenes/Tutorial/imageTutorialMove.png", "R",
                                          -161.0f, 0.0f, 322.0f, 626.0f))
            if (UiImage* image = picture->GetComponent<UiImage>())
                image->hidden = false;
        // The hum is started once here and kept playing; Update then only moves its volume,
        // according to whether the ship is accelerating.
        tutorialThrusterSound = DefaultSound("Audio/SFX/Ship_Thruster.mp3", "SfxGroup", 0.5f, true);
        tutorialThrusterSound.priority = 10;
        tutorialThrusterSound.Play();
        tutorialThrusterSound.FadeVolume(0.0f, 0.0f, 0.0f);
    }
    else
        eventsEnabled = true;
    BuildUi();
    // The tile count at departure is the measure for the damage effect. If it stays 0, Update
    // leaves the effect out, which also keeps it from dividing by zero.
    if (Entity* player = entities.GetPlayerShip())
        if (const Ship* ship = player->GetComponent<Ship>())
            run.initialTileCount = static_cast<int>(ship->buildings.size());
}

void TransportScene::PreparePlayerShip()
{
    EntityManager& entities = EntityManager::Get();
    Entity* player = nullptr;
    // The loop below ends only because GetPlayerShip passes over ships already marked destroyed;
    // if it returned a marked one, the loop would never finish.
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

        // Saved only when it is not the tutorial's own, so a repeated tutorial cannot overwrite
        // the real distance. From 20000, the first tutorial saves 20000 and sets 8000; a second
        // sees 8000 and saves nothing; the next ordinary flight sees 8000 and restores 20000.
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
    // Null when no ship could be created. Update copes with that, as it tests for a ship before
    // using one.
    if (player == nullptr)
        return;
    if (Ship* ship = player->GetComponent<Ship>())
    {
        ship->boostTimer = -10000.0f;
        ship->ResetHealth();
        // Whatever way a turret points at departure becomes its rest position. Exit turns it back
        // there, so aiming during the flight does not change the ship's layout.
        for (auto& [cell, tile] : ship->buildings)
            if (tile.turret)
                tile.turret->restRotation = tile.turret->rotation;
    }
    // The player's ship outlives the scene, so without this it would start where its last flight
    // ended.
    if (Transform* transform = player->GetComponent<Transform>())
        transform->position = {};
}

void TransportScene::BuildUi()
{
    const float h = UiHeight();
    // The white flash of a lost ship lies under the lose text and the buttons: elements stack
    // in the order they are made.
    if (Entity* flash = CreateImage("DeathFlash", FlashImage, "C", 0.0f, 0.0f, 5000.0f, 5000.0f))
        if (UiImage* image = flash->GetComponent<UiImage>())
            image->hidden = true;
    const ButtonStyle style = MenuButtonStyle();
    // Play Again and Continue share one place, because UpdateTransportUi shows just one of them at
    // a time. With a height of 720 they sit at an offset of 180 and the menu button at 270.
    CreateButton("stationSceneButton", "Play Again", GoToStation, "C", 0.0f, h / 4.0f, 200.0f, 50.0f, style);
    CreateButton("tutorialContinue", "Continue", GoToStation, "C", 0.0f, h / 4.0f, 200.0f, 50.0f, style);
    CreateButton("menuSceneButton", "Main Menu", GoToMainMenu, "C", 0.0f, h / 4.0f + 90.0f, 200.0f, 50.0f, style);
    // The number names the picture and, less one, picks its width: 5 gives deathText5.png and
    // LoseTextWidths[4], 832. At a window scale of 1 the image is then 416 by 45, the same base
    // size BeatLoseText works from.
    run.deathTextVariant = RandomInt(1, 5);
    const float scale = windowScale * 0.5f;
    CreateImage("loseTextImg", "Assets/Prop/Scenes/GameOver/deathText" + std::to_string(run.deathTextVariant) + ".png",
                "C", 0.0f, 0.0f, LoseTextWidths[static_cast<std::size_t>(run.deathTextVariant - 1)] * scale,
                LoseTextHeight * scale);
    for (const char* name : GameOverButtons)
        SetNamedHidden<UiButton>(name, true);
    if (UiImage* lose = FindNamed<UiImage>("loseTextImg"))
        lose->hidden = true;
    StartEnterOverlay();
}

void TransportScene::SkipTutorial()
{
    // With this cleared, Update neither asks again nor runs tutorial steps, while
    // skipTutorialAsked still makes Exit replace the tutorial's ship.
    tutorialRun = false;
    skipTutorialAsked = true;
    GoToStation();
    if (Entity* player = EntityManager::Get().GetPlayerShip())
        if (PlayerShipController* controller = player->GetComponent<PlayerShipController>())
            controller->money = startingMoney; // the purse a new ship gets
}

void TransportScene::PlayTutorial()
{
    // The flag means the question has been answered, not that the answer was yes. As tutorialRun
    // stays set, Update stops asking and starts running the tutorial's steps.
    skipTutorialAsked = true;
}

void TransportScene::AskToSkipTutorial()
{
    optionPicked = false;
    // This runs every frame until an answer is given, so the popup is opened only when it is not
    // open already.
    if (!ImGui::IsPopupOpen(SkipPopup))
        ImGui::OpenPopup(SkipPopup);
    const ImVec2 size{560.0f, 200.0f};
    // Size and position apply to the next window begun, so both calls must stand before
    // BeginPopupModal. The pivot of one half puts the window's centre, not its corner, on the
    // middle of the screen.
    ImGui::SetNextWindowSize(size);
    ImGui::SetNextWindowPos({UiWidth() * 0.5f, UiHeight() * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    // EndPopup may be called only when this returns true, hence the early return.
    if (!ImGui::BeginPopupModal(SkipPopup, nullptr,
                                ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings))
        return;
    {
        // The surrounding braces end the FontScope before EndPopup, while the popup is still the
        // current window.
        FontScope font("PixelOperatorMono@28");
        const char* question = "Skip the Tutorial?";
        const float width = ImGui::GetWindowWidth();
        ImGui::SetCursorPosX((width - ImGui::CalcTextSize(question).x) * 0.5f);
        ImGui::SetCursorPosY(60.0f);
        ImGui::TextUnformatted(question);
        // Centres two buttons of 200 with a gap of 20: in a window 560 wide the row starts at 70,
        // so Yes spans 70 to 270 and No 290 to 490.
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
    // Searches separately from GetPlayerShip, which may still return a ship that is already lost.
    // The first living one is taken and later matches are ignored.
    entities.ForEachEntity(
        [&living](Entity& ship)
        {
            if (living == nullptr && !ship.isDestroyed && IsLivingPlayerShip(ship))
                living = &ship;
        });
    if (living != nullptr)
    {
        // Refreshed on every living frame, so at the moment of loss these hold the last state of
        // the flight. SlowDown scales zoom and speeds down from them, and Wreck puts the rotation
        // back.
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
        // The effect's strength is the share of tiles lost: 40 at departure and 30 left give 1 -
        // 0.75 = 0.25.
        if (ship != nullptr && run.initialTileCount > 0)
            PostProcessor::Get().DamageEffect(
                1.0f - static_cast<float>(ship->buildings.size()) / static_cast<float>(run.initialTileCount), dt);
    }
    else if (player != nullptr)
        RunDeathSequence(run, *player, deathSound, dt);

    if (tutorialRun && skipTutorialAsked)
    {
        // Once below zero the delay stays there, so from then on the tutorial steps run every
        // frame.
        run.tutorialDelay -= dt;
        if (run.tutorialDelay <= 0.0f)
        {
            RunTutorialStep(run, player, dt);
            const PhysicsAdvanced* physics = player != nullptr ? player->GetComponent<PhysicsAdvanced>() : nullptr;
            // Judged by acceleration, not speed: a ship drifting with its engines idle counts as
            // still, and its hum fades. The rates come to 20 for rising and 10 for falling, so it
            // comes up faster than it dies away.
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
        if (const Ship* ship = player->GetComponent<Ship>())
            DrawBoostBar(*ship);
    UpdateTransportUi();
}

void TransportScene::CheckArrival(Entity& player)
{
    const Entity* end = EntityManager::Get().FindEntity("EndPoint");
    const Transform* endTransform = end != nullptr ? end->GetComponent<Transform>() : nullptr;
    const Transform* transform = player.GetComponent<Transform>();
    if (endTransform == nullptr || transform == nullptr)
        return;
    // The longer side of the end point serves as the arrival radius, and squares are compared to
    // spare a square root. With a size of 300 by 200 and a ship 180 and 240 away, 90000 equals
    // 90000, which already counts as arrived.
    const float r = std::max(endTransform->size.x, endTransform->size.y);
    const Vec2f d = endTransform->position - transform->position;
    if (r * r < d.x * d.x + d.y * d.y || leavingScene)
        return;
    DefaultSound("Audio/Notifications/SuccessStinger.mp3", "NotificationsGroup", 1.0f).Play();
    // Update keeps calling this while the ship lives, so the flag makes the sound and the exit
    // happen once, not on every frame spent inside the radius.
    leavingScene = true;
    transitionActive = true;
    if (Ship* ship = player.GetComponent<Ship>())
        ship->boostTimer = 0.0f;
    nextScene = static_cast<int>(SceneKind::Reward);
    StartExitOverlay();
}

void TransportScene::UpdateTransportUi()
{
    const bool tutorial = tutorialRun;
    // The cases are worked out afresh each frame, so buttons hidden while the pause menu covers a
    // lost ship come back once it closes.
    if (pauseMenuOpen && run.playerDead)
        for (const char* name : GameOverButtons)
            SetNamedHidden<UiButton>(name, true);
    else if (!run.playerDead)
        for (const char* name : GameOverButtons)
            SetNamedHidden<UiButton>(name, true);
    else if (run.deathFinished)
    {
        SetNamedHidden<UiButton>("menuSceneButton", false);
        SetNamedHidden<UiButton>("tutorialContinue", !tutorial);
        SetNamedHidden<UiButton>("stationSceneButton", tutorial);
    }
    else
    {
        // This is the slowdown, before the wreck is gone. It repeats each frame, which does no
        // harm: when nothing of that name is left, there is nothing to mark.
        DestroyNamed("ArrowToEnd");
        DestroyNamed("DistanceText");
        for (const char* name : GameOverButtons)
            SetNamedHidden<UiButton>(name, true);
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
    // Set after either answer, so the tutorial's ship and its save give way to a new ship even
    // when the tutorial was played. Removing a save that does not exist merely fails, and the
    // result is ignored.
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
    // Init reads this to learn whether the map launched the flight; left set, it would make the
    // next flight start under way without a launch.
    launched = false;
    RemoveSceneOverlays();
    if (tutorialRun)
    {
        std::remove(SavePath(PlayerShipSavePath).c_str());
        MakeNewPlayerShip();
    }
    // Also after a skipped tutorial, whose engine hum would otherwise loop on unheard.
    tutorialThrusterSound.Stop();
    // Looked up only now, after any replacement above, so the clean-up reaches the ship that goes
    // on to the next scene.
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
                    // Undoes the flight's aiming: the turret stops following the cursor and
                    // returns to the rotation noted by PreparePlayerShip.
                    tile.turret->followsCursor = false;
                    tile.turret->rotation = tile.turret->restRotation;
                }
        }
}
