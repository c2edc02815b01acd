/*
 * Moves the game from scene to scene behind a fade. A request stores the target in nextScene and
 * starts an exit overlay, which sets transitionActive and blocks the buttons. The running scene
 * calls FollowSceneFlow on each update; when the overlay has finished fading, FlowDestination
 * checks the target against the current scene and the matching SwitchTo function runs. The new
 * scene calls StartEnterOverlay to clear the flags and fade back in, and RemoveSceneOverlays
 * cleans up on the way out.
 */
#include "game/scenes/SceneFlow.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Trace.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/RewardScene.h"
#include "game/scenes/StationNode.h"
#include "game/scenes/StationScene.h"
#include "game/scenes/TransportScene.h"
#include "game/scenes/VictoryScene.h"
#include "game/ships/Ship.h"
#include "ui/UiElements.h"
#include "ui/UiImage.h"

namespace
{
constexpr const char* OverlayImage = "Assets/Prop/Scenes/Credits/creditsBG.png";
constexpr float OverlaySize = 5000.0f;
constexpr float FadeSeconds = 0.5f;

// The name depends on currentSceneKind at the moment of the call, so an overlay can only be found
// again while that has not changed.
std::string EnterOverlayName()
{
    return "OverlayEnter" + SceneKindName(currentSceneKind);
}

std::string ExitOverlayName()
{
    return "OverlayExit" + SceneKindName(currentSceneKind);
}

// A full-screen black image fading from one opacity to another. One that exists already
// is fading and is left to it.
void MakeOverlay(const std::string& name, float from, float to, float delay)
{
    Entity* overlay = CreateImage(name, OverlayImage, "C", 0.0f, 0.0f, OverlaySize, OverlaySize);
    if (UiImage* image = overlay != nullptr ? overlay->GetComponent<UiImage>() : nullptr)
        image->StartFade(*overlay, from, to, FadeSeconds, delay);
}

void DestroyNamed(const std::string& name)
{
    for (Entity* entity : EntityManager::Get().FindEntities(name))
        entity->isDestroyed = true;
}

template <typename Scene>
void SwitchTo()
{
    SceneSystem::Get().SwitchScene<Scene>();
}
}

std::string SceneKindName(SceneKind kind)
{
    switch (kind)
    {
    case SceneKind::MainMenu: return "MainMenu";
    case SceneKind::Station: return "Station";
    case SceneKind::LevelSelect: return "LevelSelect";
    case SceneKind::Transport: return "Transport";
    case SceneKind::Reward: return "Reward";
    case SceneKind::Credits: return "Credits";
    case SceneKind::Victory: return "Victory";
    }
    // Reached only by a value outside the enumeration, such as a bad number cast to SceneKind.
    return "MainMenu";
}

// The scene must have set currentSceneKind already. The screen stays black for half a second and
// then clears over another half, but the buttons work at once.
void StartEnterOverlay()
{
    transitionActive = false;
    leavingScene = false;
    uiButtonsBlocked = false;
    MakeOverlay(EnterOverlayName(), 1.0f, 0.0f, FadeSeconds);
}

// nextScene should be set before this, as FollowSceneFlow reads it when the fade ends.
void StartExitOverlay()
{
    transitionActive = true;
    uiButtonsBlocked = true;
    MakeOverlay(ExitOverlayName(), 0.0f, 1.0f, 0.0f);
}

// Changes nothing itself; an empty result means stay. Station and Credits have one way out and
// ignore next, while MainMenu and Reward fall back to Station: from Reward, a next of Credits
// still gives Station.
std::optional<SceneKind> FlowDestination(SceneKind current, int next)
{
    const auto is = [next](SceneKind kind) { return next == static_cast<int>(kind); };
    switch (current)
    {
    case SceneKind::MainMenu:
        if (is(SceneKind::Transport))
            return SceneKind::Transport;
        if (is(SceneKind::Credits))
            return SceneKind::Credits;
        return SceneKind::Station;
    case SceneKind::Station: return SceneKind::LevelSelect;
    case SceneKind::LevelSelect:
        if (is(SceneKind::Station))
            return SceneKind::Station;
        return std::nullopt;
    case SceneKind::Transport:
        if (is(SceneKind::Station))
            return SceneKind::Station;
        if (is(SceneKind::Reward))
            return SceneKind::Reward;
        if (is(SceneKind::MainMenu))
            return SceneKind::MainMenu;
        return std::nullopt;
    case SceneKind::Reward:
        if (is(SceneKind::Victory))
            return SceneKind::Victory;
        return SceneKind::Station;
    case SceneKind::Credits: return SceneKind::MainMenu;
    case SceneKind::Victory:
        if (is(SceneKind::MainMenu))
            return SceneKind::MainMenu;
        if (is(SceneKind::Station))
            return SceneKind::Station;
        if (is(SceneKind::Credits))
            return SceneKind::Credits;
        return std::nullopt;
    }
    return std::nullopt;
}

void FollowSceneFlow()
{
    if (!transitionActive)
        return;
    Entity* overlay = EntityManager::Get().FindEntity(ExitOverlayName());
    const UiImage* fade = overlay != nullptr ? overlay->GetComponent<UiImage>() : nullptr;
    // Until the overlay is there and fully faded, nothing happens and the next update asks again.
    if (fade == nullptr || !fade->fadeDone)
        return;
    const std::optional<SceneKind> destination = FlowDestination(currentSceneKind, nextScene);
    if (!destination)
        return;
    switch (*destination)
    {
    case SceneKind::MainMenu: SwitchToMainMenu(); break;
    case SceneKind::Station: SwitchToStation(); break;
    case SceneKind::LevelSelect: SwitchToLevelSelect(); break;
    case SceneKind::Transport: SwitchToTransport(); break;
    case SceneKind::Reward: SwitchToReward(); break;
    case SceneKind::Credits: SwitchToCredits(); break;
    case SceneKind::Victory: SwitchToVictory(); break;
    }
}

// Call it while currentSceneKind still names the scene being left, since both overlay names and
// the victory test depend on it.
void RemoveSceneOverlays()
{
    transitionActive = false;
    leavingScene = false;
    uiButtonsBlocked = false;
    DestroyNamed(EnterOverlayName());
    DestroyNamed(ExitOverlayName());
    if (currentSceneKind == SceneKind::Victory)
        for (const char* name :
             {"buttonVictoryPlayAgain", "buttonVictoryCredits", "buttonVictoryMainMenu", "winTextImg"})
            DestroyNamed(name);
}

namespace
{
// Starts the fade out toward the scene; false, and nothing done, while a fade is under way.
bool LeaveFor(SceneKind kind)
{
    // The first request wins: later ones during the fade cannot change nextScene.
    if (transitionActive)
        return false;
    nextScene = static_cast<int>(kind);
    StartExitOverlay();
    return true;
}
}

void GoToMainMenu()
{
    LeaveFor(SceneKind::MainMenu);
}

void GoToStation()
{
    // A refused request must not touch shipResetRequested either. When accepted, the flag is set
    // to false for an intact ship, which clears an older request.
    if (!LeaveFor(SceneKind::Station))
        return;
    // A lost ship comes back from the save.
    if (Entity* ship = EntityManager::Get().GetPlayerShip())
        if (const Ship* hull = ship->GetComponent<Ship>())
            shipResetRequested = hull->destroyed;
}

void GoToLevelSelect()
{
    LeaveFor(SceneKind::LevelSelect);
}

void GoToCredits()
{
    LeaveFor(SceneKind::Credits);
}

void StartNewGame()
{
    // A station chosen in the last campaign would otherwise be "reached" by the tutorial's
    // reward and raise the fresh ship's level.
    ResetCampaign();
    // Set after the reset, so that nothing the reset does can undo it.
    tutorialRun = true;
    nextScene = static_cast<int>(SceneKind::Transport);
    StartExitOverlay();
}

void ContinueEndless()
{
    // Tested here although GoToStation tests it too, because endlessMode would already be on by
    // then.
    if (transitionActive)
        return;
    endlessMode = true;
    Trace("endless = %d", 1);
    GoToStation();
}

// This and the functions below switch without a fade of their own; FollowSceneFlow calls them once
// the screen is covered.
void SwitchToMainMenu()
{
    SwitchTo<MainMenuScene>();
}

void SwitchToStation()
{
    SwitchTo<StationScene>();
}

void SwitchToLevelSelect()
{
    SwitchTo<LevelSelectScene>();
}

void SwitchToTransport()
{
    SwitchTo<TransportScene>();
}

void SwitchToReward()
{
    SwitchTo<RewardScene>();
}

void SwitchToCredits()
{
    SwitchTo<CreditsScene>();
}

void SwitchToVictory()
{
    SwitchTo<VictoryScene>();
}
