/*
 * Builds and runs the star map: Init makes a marker and a course line for each of the three
 * destinations, Update decides which marker is pointed at and fits the camera to the ship, and
 * Draw moves markers and lines to suit the zoom. Init has to come first, because the other methods
 * work on the entity pointers it stores. The hover test in Update uses the marker positions that
 * Draw last wrote. Init switches the ship's controls off and takes over the pad, and Exit hands
 * both back.
 */
#include "game/scenes/LevelSelectScene.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PadStep.h"
#include "game/RunState.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/StationSelectable.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "graphics/CameraManager.h"
#include "graphics/Sprite.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "ui/ButtonStyles.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr float RightAngle = 1.5707964f;
constexpr float LineShare = 0.9f; // a course line stops short of both ends
constexpr int DashFrames = 8;     // the dash sheet's frames, each an eighth of a dash further on
constexpr float DashSpeed = 2.0f; // dash periods per second along a chosen course
constexpr float LeastZoom = 6.0f;
// A radius of 2400 gives exactly LeastZoom (2400 * 0.0025 = 6), so only larger ships widen the
// view; a radius of 4000 gives 10.
constexpr float ZoomPerRadius = 0.0025f;

Transform* TransformOf(Entity* entity)
{
    return entity != nullptr ? entity->GetComponent<Transform>() : nullptr;
}

constexpr const char* IconFolder = "Assets/Prop/Scenes/LevelSelect/";

// The word becomes part of an icon's file name, so it must match the art's spelling. Any value
// other than Easy and Hard falls to "Normal".
const char* DifficultyWord(Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Hard: return "Hard";
    default: return "Normal";
    }
}

// Numbers run from 1 to 3 while markers run from 0 to 2, so marker 0 belongs to "TimerText1".
std::string TimerTextName(int i)
{
    return "TimerText" + std::to_string(i);
}
}

// A map coordinate of 1 is half the screen away from the centre, multiplied by the zoom. With a
// width of 1920, zoom 6 and windowScale 1, x = 0.5 gives 960 * 0.5 * 6 = 2880. Without a camera
// the zoom counts as 1.
Vec2f LevelSelectScene::MapToWorld(Vec2f mapPosition)
{
    const float zoom = currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
    return {static_cast<float>(screenWidth) / 2.0f * mapPosition.x * zoom / windowScale,
            static_cast<float>(screenHeight) / 2.0f * mapPosition.y * zoom / windowScale};
}

void LevelSelectScene::Init()
{
    currentSceneKind = SceneKind::LevelSelect;
    launched = false;
    buildState.buildMode = false;
    HideBuildHud(buildHud);

    EntityManager& entities = EntityManager::Get();
    entities.MakeEntity("StarsBackground", "");
    entities.MakeEntity("LevelSelectGrid", "");
    SetCamera("LevelSelectCam");

    // A map is only ever entered from a station that offered its destinations; one that did
    // not offers them now.
    if (currentStation.children.size() != 3)
        GenerateStations();
    // Starts from null so that a slot that is not filled below, such as lines[3] when there is no
    // player ship, is skipped by the checks in Draw.
    markers = {};
    lines = {};
    dashOffsets = {};
    for (std::size_t k = 0; k < 3; ++k)
    {
        lines[k] = entities.MakeEntity("DottedLine", "");
        markers[k] = entities.MakeEntity("StationSelect", "");
        const StationNode& child = currentStation.children[k];
        if (StationSelectable* station =
                markers[k] != nullptr ? markers[k]->GetComponent<StationSelectable>() : nullptr)
        {
            station->name = child.name;
            station->description = child.description;
            station->cargoValue = child.cargoValue;
            station->difficulty = child.difficulty;
            station->index = static_cast<std::int32_t>(k);
            // The marker wears its difficulty's colours where the art has them.
            const std::string icon = fmt::format("{}stationIcon{}", IconFolder, DifficultyWord(child.difficulty));
            // The marker's texture is replaced only when the file gave a real GL texture;
            // otherwise it keeps the one it was made with. Hard looks for "stationIconHard.png"
            // here and "stationIconHardSelected.png" below.
            if (Texture* plain = GetTexture(icon + ".png", 1, 1, true); plain != nullptr && plain->glTexture != 0)
                station->iconTexture = plain;
            if (Texture* chosen = GetTexture(icon + "Selected.png", 1, 1, true);
                chosen != nullptr && chosen->glTexture != 0)
                station->selectedIconTexture = chosen;
        }
        // The unscaled size is kept because Draw sets the size anew from it each time; multiplying
        // the current size by the zoom would compound from frame to frame.
        if (const Transform* icon = TransformOf(markers[k]))
            iconSizes[k] = icon->size;
    }
    if (Entity* player = entities.GetPlayerShip())
    {
        // The ship stays in the scene but must not fly on the map; Exit turns its controls on
        // again.
        if (PlayerShipController* controller = player->GetComponent<PlayerShipController>())
            controller->controlsEnabled = false;
        lines[3] = entities.MakeEntity("DottedLine", "");
        if (lines[3] != nullptr)
            if (Sprite* sprite = lines[3]->GetComponent<Sprite>())
                sprite->texture =
                    GetTexture("Assets/Prop/Scenes/LevelSelect/dottedLineTravelled.png", DashFrames, 1, true);
    }

    CreateButton("backButton", "Back", GoToStation, "BR", -110.0f, -35.0f, 200.0f, 50.0f, MenuButtonStyle());
    // The timers start empty and fully transparent; Update gives them text and alpha while their
    // station is selected.
    for (int i = 1; i <= 3; ++i)
        CreateFloatingText(TimerTextName(i), "", "C", 0.0f, -50.0f, true, {1.0f, 1.0f, 1.0f, 0.0f},
                           "KodeMono-Bold@200");
    // No destination is chosen yet: real choices are the indexes 0 to 2.
    currentStation.selectedChild = -1;
    padChoice = 1;
    // The pad points at the destinations itself (left and right, A to choose, B back).
    UiSystem::Get().padNavigation.sceneDrivesPad = true;
    StartEnterOverlay();
}

void LevelSelectScene::Update(float)
{
    const InputFrame& input = InputSystem::Get().Frame();
    // An open pause menu switches off pad pointing here and cursor pointing below, so nothing
    // behind the menu is hovered.
    const bool onPad = input.padInUse && !pauseMenuOpen;
    if (onPad)
    {
        // The choice stops at either end instead of wrapping: a step right from 2 stays at 2.
        padChoice = std::clamp(padChoice + PadStep(input).x, 0, 2);
        if (input.Pressed(Action::Back))
            GoToStation();
    }
    for (std::size_t k = 0; k < 3; ++k)
    {
        StationSelectable* station = markers[k] != nullptr ? markers[k]->GetComponent<StationSelectable>() : nullptr;
        const Transform* icon = TransformOf(markers[k]);
        if (station == nullptr || icon == nullptr)
            continue;
        // On the pad exactly the chosen marker is hovered. With the mouse the marker counts as a
        // circle: a size.x of 40 is hit within 20 units of its centre.
        station->hovered = onPad
                               ? static_cast<int>(k) == padChoice
                               : !pauseMenuOpen && (input.cursorWorld - icon->position).Length() <= icon->size.x / 2.0f;
        Entity* timerEntity = EntityManager::Get().FindEntity(TimerTextName(static_cast<int>(k) + 1));
        if (UiFloatingText* timer = timerEntity != nullptr ? timerEntity->GetComponent<UiFloatingText>() : nullptr)
        {
            // Cutting off the fraction and adding one shows a started second as a whole one: 2.4
            // left reads "3" and 0.3 left reads "1".
            timer->label = station->selected ? std::to_string(static_cast<int>(station->countdown) + 1) : "";
            timer->textColor.a = station->selected ? 1.0f : 0.0f;
        }
    }
    if (Entity* player = EntityManager::Get().GetPlayerShip())
    {
        // Read before the zoom is set below, so a change of zoom reaches the ship's height one
        // update later. At zoom 6, a screen height of 1000 and windowScale 1, y is -(6 / 2.5) *
        // 1000 = -2400.
        const float zoom = currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
        // The ship sits below the destinations; its x stays where it is (scaled again every
        // frame, it ran off to infinity in a window smaller than the one the game opened).
        if (Transform* transform = player->GetComponent<Transform>())
            transform->position = {transform->position.x,
                                   -(zoom / 2.5f) * static_cast<float>(screenHeight) / windowScale};
        if (const Ship* ship = player->GetComponent<Ship>(); ship != nullptr && currentCamera != nullptr)
        {
            currentCamera->currentZoom = std::max(LeastZoom, ZoomPerRadius * ship->boundingRadius);
            // The limit moves with the zoom, so it is never below the value just set.
            currentCamera->zoomMax = currentCamera->currentZoom;
        }
    }
    FollowSceneFlow();
}

// Centres the line between the two points, turns it along them and sets its length, leaving its
// thickness alone. From (0, 0) to (0, 100) it lies at (0, 50), turned by a right angle and 90
// long. A line without a Transform is skipped.
void LevelSelectScene::PlaceLine(Entity* line, Vec2f from, Vec2f to)
{
    Transform* transform = TransformOf(line);
    if (transform == nullptr)
        return;
    const Vec2f d = to - from;
    transform->position = from + d * 0.5f;
    transform->rotation = std::atan2(d.x, d.y) + RightAngle;
    transform->size.x = LineShare * d.Length();
}

void LevelSelectScene::Draw()
{
    const float zoom = currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
    const Entity* player = EntityManager::Get().GetPlayerShip();
    const Transform* ship = player != nullptr ? player->GetComponent<Transform>() : nullptr;
    const Vec2f at = ship != nullptr ? ship->position : Vec2f{};
    for (std::size_t k = 0; k < 3 && k < currentStation.children.size(); ++k)
    {
        Transform* icon = TransformOf(markers[k]);
        if (icon == nullptr)
            continue;
        // The marker is moved before its line is placed, since the line ends at the marker's new
        // position.
        icon->position = MapToWorld(currentStation.children[k].mapPosition);
        icon->size = iconSizes[k] * zoom;
        PlaceLine(lines[k], at, icon->position);
        const StationSelectable* station = markers[k]->GetComponent<StationSelectable>();
        // Only the selected course moves; when the choice is taken back its dashes stop where they
        // are.
        if (station != nullptr && station->selected)
            dashOffsets[k] += deltaTime * DashSpeed;
        // The fraction of the offset picks the frame: an offset of 2.3 leaves 0.3, and 0.3 * 8 =
        // 2.4 gives frame 2. The final remainder keeps the index on the sheet even if rounding
        // reached 8.
        if (Sprite* sprite = lines[k] != nullptr ? lines[k]->GetComponent<Sprite>() : nullptr)
            sprite->frameIndex = static_cast<std::int32_t>(std::fmod(dashOffsets[k], 1.0f) * DashFrames) % DashFrames;
    }
    if (ship != nullptr && lines[3] != nullptr)
    {
        // The station flown from lies mirrored below the ship: the way already travelled.
        const Vec2f previous = MapToWorld(previousStationPosition);
        // The height is mirrored about the ship and x about 0: with the ship at y = -2400, a
        // previous station at (500, 1000) is drawn towards (-500, -5800).
        PlaceLine(lines[3], at, {-previous.x, 2.0f * at.y - previous.y});
    }
}

void LevelSelectScene::Exit()
{
    UiSystem::Get().padNavigation.sceneDrivesPad = false;
    HideBuildHud(buildHud);
    EntityManager& entities = EntityManager::Get();
    // The ship outlives the map, while the markers and lines do not, so the stored pointers to
    // them are dropped straight after.
    entities.ClearEntitiesExcept({"PlayerShip"});
    markers = {};
    lines = {};
    if (Entity* player = entities.GetPlayerShip())
        if (PlayerShipController* controller = player->GetComponent<PlayerShipController>())
            controller->controlsEnabled = true;
    RemoveSceneOverlays();
}
