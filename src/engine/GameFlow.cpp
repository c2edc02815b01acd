/*
 * Holds the scene flow's shared state, which starts at the main menu with nothing pending.
 */
#include "engine/GameFlow.h"

SceneKind currentSceneKind = SceneKind::MainMenu;
int nextScene = 0;
bool leavingScene = false;
bool shipResetRequested = false;
bool transitionActive = false;
bool pauseMenuOpen = false;
bool settingsButtonEnabled = false;
bool uiButtonsBlocked = false;
bool shipEditorActive = false;
