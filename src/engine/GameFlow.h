#pragma once

// Where the game is in its flow between scenes. Plain variables on the main thread.
enum class SceneKind : int
{
    MainMenu = 0,
    Station = 1,
    LevelSelect = 2,
    Transport = 3,
    Reward = 4,
    Credits = 5,
    Victory = 6,
};

extern SceneKind currentSceneKind;
// Where a pending transition leads, numbered as SceneKind.
extern int nextScene;
// A scene has decided to leave (arrival, Space on the reward screen): the decision is taken once.
extern bool leavingScene;
// The station reloads the player's ship from the save when it is entered.
extern bool shipResetRequested;
extern bool transitionActive;
extern bool pauseMenuOpen;
// The main loop draws the pause menu's gear button: off on the logo screen, on from the title.
extern bool settingsButtonEnabled;
extern bool uiButtonsBlocked;
// The developer ship editor is open: the ship being edited keeps the editor's name.
extern bool shipEditorActive;
