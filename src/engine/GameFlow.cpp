#include "engine/GameFlow.h"

SceneKind currentSceneKind = SceneKind::MainMenu;
bool launched = false;
bool eventsEnabled = false;
bool optionPicked = false;
bool tutorialRun = false;
bool endlessMode = false;
bool transitionActive = false;
bool pauseMenuOpen = false;
bool uiButtonsBlocked = false;
bool shipEditorActive = false;
