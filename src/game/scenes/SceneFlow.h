#pragma once

#include "engine/GameFlow.h"

#include <optional>
#include <string>

// The machinery every game scene shares: fade overlays when a scene is entered and left,
// the button actions that choose where to go, and the flow table that switches scenes once
// the exit fade has finished.

// The kind's name in overlay names: "MainMenu", "Station", ... "Victory".
std::string SceneKindName(SceneKind kind);

// The current kind's enter overlay: opaque, fading out over 0.5 s after 0.5 s. Clears
// transitionActive, leavingScene and uiButtonsBlocked.
void StartEnterOverlay();
// The current kind's exit overlay, fading in over 0.5 s at once; every button ignores the
// mouse meanwhile (transitionActive and uiButtonsBlocked set).
void StartExitOverlay();
// The flow table: where a scene of the current kind goes once its exit fade is over, given
// nextScene; none where the table has no entry (the scene stays, covered by its overlay).
std::optional<SceneKind> FlowDestination(SceneKind current, int next);
// When the current kind's exit fade has finished, switches by the flow table. Called by
// every game scene's update after its own per-frame work.
void FollowSceneFlow();
// Clears the transition flags and destroys the kind's two overlays (and, for the victory
// screen, its buttons and text).
void RemoveSceneOverlays();

// The button actions; each is ignored during an exit fade, but New Game.
void GoToMainMenu();
void GoToStation();
void GoToLevelSelect();
void GoToCredits();
void StartNewGame();
void ContinueEndless();

// The switch operations, without a fade.
void SwitchToMainMenu();
void SwitchToStation();
void SwitchToLevelSelect();
void SwitchToTransport();
void SwitchToReward();
void SwitchToCredits();
void SwitchToVictory();
