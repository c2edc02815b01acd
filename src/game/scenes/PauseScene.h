#pragma once

#include "engine/scene/IScene.h"

#include <memory>
#include <string>
#include <vector>

namespace pause_menu
{
class ControlsPage;
}

// Always active: the pause menu (a panel with a navigation column and one page of options,
// controls, tutorial pictures or upgrades at a time, and the quit questions) and the
// player's options file. The menu's elements exist only while it is open.
class PauseScene : public IScene
{
public:
    PauseScene();
    ~PauseScene() override;

    // Reads the options and controls files (writing each when there is none) and applies them.
    void Init() override;
    // Builds, places and runs the menu while it is open; removes it when closed.
    void Update(float dt) override;
    // Removes the menu and writes the options file (the controls are written as they change).
    void Exit() override;

    // The Controls page as it was last drawn, for tests.
    const pause_menu::ControlsPage& Controls() const { return *controlsPage; }

private:
    void BuildAndPlace();
    void RefreshControls();
    void ShowPage();
    void DrawFrames() const;

    float builtWidth = -1.0f; // the UI screen it was built for, in points
    float builtHeight = -1.0f;
    bool returnToTitle = false; // "Yes" to the title question: the switch waits for the next update
    std::string openSlider;     // the control whose slider shows in its place, or none
    std::unique_ptr<pause_menu::ControlsPage> controlsPage;
};

// The pages of the pause menu: None shows the navigation column alone.
enum class PausePage
{
    None,
    Options,
    Accessibility,
    Controls,
    Tutorial,
    Upgrades,
    TitleQuestion, // return to the title screen?
    QuitQuestion,  // quit to the desktop?
};
// What the pause menu shows.
extern PausePage pausePage;
// The tutorial picture shown: 0 none, 1 Piloting, 2 Objective, 3 Combat, 4 Station.
extern int pauseTutorialPage;

// Opens or closes the menu: holds or releases the game from the next frame, pauses or
// resumes the music, and always opens at the Options page.
void TogglePauseMenu();

// The gear in the top-right corner that opens and closes the menu with the mouse; the main
// loop calls it while settingsButtonEnabled.
void DrawSettingsButton();

// The station's backdrop by choice (0 default, 1 none, 2 stars and planets, 3 grid); only
// in the station, where the old backdrop is replaced.
void ApplyStationBackground(int choice);

// Every entity name the menu makes, for tests and for removing it.
const std::vector<std::string>& PauseMenuElementNames();
