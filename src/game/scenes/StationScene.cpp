/*
 * Runs a visit to the station. Init readies the ship, the map's next candidates and the UI; Update
 * reads the input, then runs either the tutorial or the READY buttons, then the upgrade picker and
 * the scene flow; Exit saves the ship and clears the rest away. The scene works through the shared
 * buildState and buildHud, and tutorialActive decides which half of the UI is live. The pad has to
 * be handled first in each update, because it rewrites the input frame that the later steps read.
 */
#include "game/scenes/StationScene.h"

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
#include "engine/input/InputSystem.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/content/EventSystem.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/StationReadiness.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "game/ships/build/BuildEdits.h"
#include "game/ships/build/BuildState.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/PostProcessor.h"
#include "graphics/WindowState.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "save/PlayerShipSave.h"
#include "ui/ButtonStyles.h"
#include "ui/OnScreen.h"
#include "ui/UiAnchor.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"
#include "ui/UiSystem.h"
#include "ui/UiTexture.h"

#include <imgui.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace
{
// Both the starting value of the tutorial's timer and the divisor of its zoom, so the zoom begins
// at its full extent.
constexpr float IntroSeconds = 3.0f;
constexpr const char* ReadyLabel = " READY? ";
constexpr const char* ReadyHoverLabel = " READY! ";
constexpr const char* Posts[] = {"ToolSelectorPosts", "TileSelectorPosts"};
constexpr std::array<const char*, 3> StationSongs = {"Grind", "Grind Ambient", "MinMax"};

// A tooltip line: a 50 × 50 icon, then its words, lowered to the icon's middle. The words are
// one text: a second one put on the same line would go back up to the icon's top.
void ReasonLine(const char* icon, const char* words)
{
    UiImageOrSpace(icon, {50.0f, 50.0f});
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 12.0f);
    ImGui::TextUnformatted(words);
}

void ReasonsTooltip(const StationReadiness& readiness, bool warnings)
{
    FontScope font("TooltipSubHeader");
    // EndTooltip may only follow a begin that succeeded, hence the early return.
    if (!BeginTooltipOnScreen())
        return;
    if (!warnings)
    {
        if (readiness.energyShort)
        {
            ReasonLine("Assets/Icon/iconDenied.png", "  NEED ");
            // Back on the line's top, level with the first icon.
            ImGui::SameLine(0.0f, 0.0f);
            UiImageOrSpace("Assets/Icon/iconEnergy.png", {50.0f, 50.0f});
        }
        if (readiness.disconnected)
            ReasonLine("Assets/Icon/iconDenied.png", "  NOT CONNECTED");
    }
    else
    {
        if (readiness.noCargo)
            ReasonLine("Assets/Icon/iconAlert.png", "  NO CARGO");
        if (readiness.noTurrets)
            ReasonLine("Assets/Icon/iconAlert.png", "  NO TURRETS");
    }
    ImGui::EndTooltip();
}
}

// Serves a ship coming in at Init as well as a new one made by the reset shortcut. An entity
// without a Ship is left untouched; the other components are each optional.
void DockPlayerShip(Entity& entity)
{
    Ship* ship = entity.GetComponent<Ship>();
    if (ship == nullptr)
        return;
    ship->destroyed = false;
    // A tile already at the origin is kept as it is; the control room is added only where the cell
    // is empty.
    if (!ship->buildings.contains({0, 0}))
        ship->buildings.emplace(Vec2i{0, 0}, NewTile(BuildingType::ControlRoom, entity));
    if (Transform* transform = entity.GetComponent<Transform>())
    {
        // Holds until the first Update, which sets the position again every frame. The rotation is
        // not set there, so it has to be levelled here.
        transform->position = {30.0f, 20.0f};
        transform->rotation = 0.0f;
    }
    // Speed and acceleration left from a flight would otherwise carry on while the ship is being
    // built.
    if (PhysicsAdvanced* physics = entity.GetComponent<PhysicsAdvanced>())
    {
        physics->velocity = {};
        physics->rotationalVelocity = 0.0f;
        physics->acceleration = {};
        physics->rotationalAcceleration = 0.0f;
    }
    // Exit switches the controls back on for the next scene.
    if (PlayerShipController* controller = entity.GetComponent<PlayerShipController>())
        controller->controlsEnabled = false;
}

// The order matters: the ship is loaded and docked before GenerateStations, which reads the
// player's level from it, and BuildUi runs before the tutorial block, which hides what BuildUi has
// just shown.
void StationScene::Init()
{
    EntityManager& entities = EntityManager::Get();
    tutorialActive = false;
    if (tutorialRun)
    {
        // The station's tutorial, and the upgrade it offers, come once a campaign: a return
        // from the map, or a Continue from the title, finds the station as any other visit.
        tutorialRun = false;
        tutorialActive = true;
        // While this is false UpdateStationUi hides both READY buttons, so the player cannot leave
        // before the upgrade is picked.
        optionPicked = false;
        tutorialPageTimer = 0.0f;
        tutorialPage = 0;
        tutorialIntroTime = IntroSeconds;
        // The picture starts hidden and the prompt below starts with an alpha of 0, so neither
        // covers the opening zoom.
        if (Entity* picture = CreateImage("StationTutorial", TutorialPicturePath(0), "C", 0.0f, 0.0f, 960.0f, 510.0f))
            if (UiImage* image = picture->GetComponent<UiImage>())
                image->hidden = true;
        CreateFloatingText("StationContinueText", "Press Space to Continue...", "T", 0.0f, 200.0f, true,
                           {1.0f, 1.0f, 1.0f, 0.0f}, "PixelOperatorMono@28");
    }
    continueBlink = 0.0f;
    picker = {};
    currentSceneKind = SceneKind::Station;
    // The backdrop the player picked in the pause menu holds for every station of the run,
    // as does the ship's place on it.
    ApplyStationBackground(stationBackgroundChoice);
    buildState.buildMode = true;
    // Undo steps from an earlier visit must not be applied to the ship as it is now.
    buildState.history.Clear();
    PostProcessor::Get().ResetEffects();
    SetCamera("StationCam");
    launched = false;
    ResetTimelines();
    SwarmingShipAI::ClearSwarm();

    // A requested reset replaces the ship in memory with a freshly loaded one. Clearing the flag
    // makes this happen once per request, so later visits keep their ship.
    if (shipResetRequested)
    {
        if (Entity* old = entities.GetPlayerShip())
            old->isDestroyed = true;
        LoadPlayerShip();
        shipResetRequested = false;
    }
    Entity* ship = entities.GetPlayerShip();
    if (ship == nullptr)
        ship = LoadPlayerShip();
    if (ship != nullptr)
        DockPlayerShip(*ship);
    // Each visit draws new candidates and drops the previous choice.
    GenerateStations();

    entities.MakeEntity("Center", "");
    PlaySong(StationSongs[static_cast<std::size_t>(RandomInt(0, static_cast<int>(StationSongs.size()) - 1))]);
    BuildUi();
    if (tutorialActive)
    {
        // BuildUi has just enabled the panels and created the button, so hiding them has to come
        // after it.
        buildHud.EnablePanels(false);
        SetNamedHidden<UiButton>("levelSelectButton", true);
        if (currentCamera != nullptr)
        {
            // The zoom is put by before the intro takes the camera over, as Update then writes
            // currentZoom on every frame of the tutorial.
            buildingZoom = currentCamera->currentZoom;
            currentCamera->currentZoom = 100.0f;
        }
        // Created with no width, so it covers nothing yet.
        if (Entity* dimmer = entities.MakeEntity("TransparentBlack", ""))
            if (Transform* transform = dimmer->GetComponent<Transform>())
                transform->size.x = 0.0f;
    }
}

void StationScene::BuildUi()
{
    CreateImage("ToolSelectorPosts", "Assets/Prop/Scenes/Station/imageToolSelectorPosts.png", "BL", 195.0f, 1.0f,
                350.0f, 10.0f);
    CreateImage("TileSelectorPosts", "Assets/Prop/Scenes/Station/imageTileSelectorPosts.png", "BL", 11.0f, -337.5f,
                10.0f, 435.0f);
    // Both READY buttons share one place and size, and UpdateStationUi shows at most one of them.
    // The second has no action, so pressing it leads nowhere.
    CreateButton("levelSelectButton", ReadyLabel, GoToLevelSelect, "BR", -125.5f, -51.0f, 231.0f, 82.0f,
                 ReadyButtonStyle());
    CreateButton("notReadyButton", ReadyLabel, nullptr, "BR", -125.5f, -51.0f, 231.0f, 82.0f, NotReadyButtonStyle());
    buildHud.EnablePanels(true);
    // Every visit starts with the shielding tile and the pencil in hand.
    buildHud.SelectTile("ShieldingTile");
    buildHud.SelectTool("Pencil");
    StartEnterOverlay();
}

void StationScene::Shortcuts()
{
    const InputFrame& input = InputSystem::Get().Frame();
    if (input.devWindowFocused || paused || pauseMenuOpen)
        return;
    // Comes before the Ctrl check below, because the reset combination itself holds Ctrl. Ctrl or
    // Shift alone still selects the delete tool.
    if (input.Repeated(Action::DeleteTool))
    {
        if (input.Down(Key::LeftShift) && input.Down(Key::LeftCtrl))
        {
            // The saved ship goes as well as the one in memory, or the next load would bring it
            // back. The history is cleared because its steps belong to the old ship.
            std::remove(SavePath(PlayerShipSavePath).c_str());
            if (Entity* ship = MakeNewPlayerShip())
                DockPlayerShip(*ship);
            buildState.history.Clear();
        }
        else
            buildHud.SelectTool("Delete");
    }
    // Ctrl belongs to undo, redo, copy and paste.
    if (input.CtrlHeld())
        return;
    if (input.Pressed(Action::Mirror))
        buildState.mirror = !buildState.mirror;
    if (input.Pressed(Action::Plan))
        buildState.planMode = !buildState.planMode;
    // Just raises a request; the plan is not built here.
    if (input.Pressed(Action::BuildPlan))
        buildState.buildPlanRequested = true;
    const std::pair<Action, const char*> tools[] = {
        {Action::Pencil, "Pencil"}, {Action::Rectangle, "Rectangle"}, {Action::Move, "Move"}};
    for (const auto& [action, tool] : tools)
        if (input.Repeated(action))
            buildHud.SelectTool(tool);
    // Keep these in step with TileOrder, through which the pad's triggers walk the same tiles.
    const std::pair<Action, const char*> tiles[] = {{Action::Tile1, "AttachmentPort"},
                                                    {Action::Tile2, "CargoTile"},
                                                    {Action::Tile3, "ShieldingTile"},
                                                    {Action::Tile4, "GeneratorTile"},
                                                    {Action::Tile5, "BoostTile"}};
    for (const auto& [action, tile] : tiles)
        if (input.Repeated(action))
            buildHud.SelectTile(tile);
}

// The tiles in the order of their keys, for the pad's triggers.
constexpr const char* TileOrder[] = {"AttachmentPort", "CargoTile", "ShieldingTile", "GeneratorTile", "BoostTile"};

void StationScene::PadCursor()
{
    Entity* ship = EntityManager::Get().GetPlayerShip();
    InputFrame& frame = InputSystem::Get().MutableFrame();
    // pickerShowing still holds the last frame's answer here, since Update refreshes it further
    // down.
    const bool free = ship != nullptr && !tutorialActive && !pauseMenuOpen && !paused && !buildHud.pickerShowing;
    // Read before padCursor.Update handles the Back button, so a switch made this frame reaches
    // this flag on the next one.
    UiSystem::Get().padNavigation.sceneDrivesPad = free && padCursor.Building(frame);
    // The upgrade cards, the tutorial and the pause menu take the pad through the UI
    // library's navigation; the cursor and the station's buttons do not.
    InputSystem::Get().uiPadNavigation = !free;
    if (!free)
        return;
    if (const int step = padCursor.Update(frame, *ship); step != 0)
    {
        // A selected name that is not in the list counts as the first tile.
        const auto at = std::find(std::begin(TileOrder), std::end(TileOrder), buildHud.selectedTileName);
        const int index = at != std::end(TileOrder) ? static_cast<int>(at - std::begin(TileOrder)) : 0;
        const int count = static_cast<int>(std::size(TileOrder));
        // The remainder of a negative number is negative in C++, hence the added count. From index
        // 0 a step of -1 gives -1, then 4, so LT wraps from AttachmentPort to BoostTile; from
        // index 4 a step of +1 gives 0.
        buildHud.SelectTile(TileOrder[((index + step) % count + count) % count]);
    }
    // Asked again because Back may just have switched building off.
    if (padCursor.Building(frame))
        padCursor.Draw(*ship);
}

void StationScene::Update(float dt)
{
    PadCursor();
    Shortcuts();
    if (tutorialActive)
    {
        if (currentCamera != nullptr)
        {
            // t falls from 1 to 0 as the timer runs down, so the zoom eases from zoomMax to
            // zoomMin. Halfway, at 1.5 s, the sine is about 0.71 and the zoom is still 71% of the
            // range above the minimum. The timer can end slightly below zero; fabs keeps the zoom
            // from dropping under zoomMin then.
            const float t = std::min(tutorialIntroTime / IntroSeconds, 1.0f);
            currentCamera->currentZoom =
                std::fabs(std::sin(t * 0.5f * Pi)) * (currentCamera->zoomMax - currentCamera->zoomMin) +
                currentCamera->zoomMin;
        }
        if (tutorialIntroTime > 0.0f)
            tutorialIntroTime -= dt;
        else
            TutorialStep(dt);
    }
    else
    {
        SetNamedHidden<UiFloatingText>("StationContinueText", true);
        UpdateStationUi();
    }
    // Cleared first, so the flag cannot stay set when there is no ship. In the condition below the
    // picker comes last and is not run at all without a hull or during the tutorial.
    buildHud.pickerShowing = false;
    if (Entity* ship = EntityManager::Get().GetPlayerShip())
    {
        // The cards wait for the tutorial's pages, which point at the HUD behind them.
        Ship* hull = ship->GetComponent<Ship>();
        buildHud.pickerShowing = hull != nullptr && !tutorialActive && RunUpgradePicker(hull->augments, picker);
        // The ship is pinned anew every frame. Background 3 puts it at (30, 20) scaled with the
        // window, the others at the origin.
        if (Transform* transform = ship->GetComponent<Transform>())
            transform->position =
                stationBackgroundChoice == 3 ? Vec2f{30.0f * windowScale, 20.0f * windowScale} : Vec2f{};
    }
    FollowSceneFlow();
}

// Visibility is worked out afresh on every call, so nothing has to be restored when the pause menu
// closes.
void StationScene::UpdateStationUi()
{
    const bool menu = pauseMenuOpen;
    for (const char* name : Posts)
        SetNamedHidden<UiImage>(name, menu);
    buildHud.EnablePanels(!menu);
    UiButton* ready = FindNamed<UiButton>("levelSelectButton");
    UiButton* notReady = FindNamed<UiButton>("notReadyButton");
    Entity* player = EntityManager::Get().GetPlayerShip();
    const Ship* ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
    // With a button or the ship missing, the buttons keep the state they had.
    if (ready == nullptr || notReady == nullptr || ship == nullptr)
        return;
    const StationReadiness readiness = CheckReadiness(*ship);
    // No leaving while a pick is pending, the game is held or the menu is open.
    const bool blocked = menu || !optionPicked || paused;
    // These two lines are opposites unless blocked: a ship that can fly shows the live button, one
    // that cannot shows the other, and blocked hides both.
    ready->hidden = blocked || !readiness.Ready();
    notReady->hidden = blocked || readiness.Ready();
    ready->label = ready->hovered ? ReadyHoverLabel : ReadyLabel;
    if (!notReady->hidden && notReady->hovered && !readiness.Ready())
        ReasonsTooltip(readiness, false);
    // Warnings appear over either button. A disconnected ship without cargo gets both calls, first
    // the reason it is held and then the warning; a ready ship without cargo gets just the
    // warning.
    const bool overButton = (!ready->hidden && ready->hovered) || (!notReady->hidden && notReady->hovered);
    if (overButton && (readiness.noCargo || readiness.noTurrets))
        ReasonsTooltip(readiness, true);
}

void StationScene::Exit()
{
    // Gives the pad back to the UI's own navigation, which PadCursor may have switched off.
    UiSystem::Get().padNavigation.sceneDrivesPad = false;
    InputSystem::Get().uiPadNavigation = true;
    EntityManager& entities = EntityManager::Get();
    // Saved while the station is still whole. A failed save is shown as a notice and does not stop
    // the player from leaving.
    if (entities.GetPlayerShip() != nullptr)
        if (const std::optional<std::string> failed = SavePlayerShip())
            UiSystem::Get().ShowNotice(*failed);
    // The ship alone is carried into the next scene; the buttons, posts and tutorial pieces go.
    entities.ClearEntitiesExcept({"PlayerShip"});
    SetCamera("DefaultCam");
    if (Entity* ship = entities.GetPlayerShip())
        if (PlayerShipController* controller = ship->GetComponent<PlayerShipController>())
            controller->controlsEnabled = true;
    PostProcessor::Get().ClearDecorativeEffects();
    RemoveSceneOverlays();
    buildState.buildMode = false;
    buildHud.pickerShowing = false;
    buildHud.EnablePanels(false);
}
