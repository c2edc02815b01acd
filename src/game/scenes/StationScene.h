#pragma once

#include "engine/scene/IScene.h"
#include "game/economy/UpgradePicker.h"
#include "game/scenes/StationPadCursor.h"

class Entity;

// The station, where the player builds and upgrades the ship between runs: the ship is held
// at the origin while the build tools edit it, a pending upgrade is picked, and READY leaves
// for the level-select map once the ship can fly. The first station of a new game opens
// with a zoom onto the ship and three tutorial pages.
class StationScene : public IScene
{
public:
    static constexpr int TutorialPages = 3;

    void Init() override;
    void Update(float dt) override;
    void Exit() override;

    bool TutorialActive() const { return tutorialActive; }
    int TutorialPage() const { return tutorialPage; }

private:
    void BuildUi();
    void Shortcuts();
    // The tutorial's pages (StationTutorial.cpp).
    static const char* TutorialPicturePath(int page);
    void TutorialStep(float dt);
    void ShowTutorialPage();
    void EndTutorial();
    void UpdateStationUi();
    void PadCursor();

    bool tutorialActive = false;
    int tutorialPage = 0;
    float tutorialIntroTime = 3.0f; // seconds of the zoom onto the ship left
    float tutorialPageTimer = 0.0f; // seconds since the page last changed
    float continueBlink = 0.0f;     // phase of the blinking prompt, 0 to 1
    float buildingZoom = 1.0f;      // the camera's zoom before the tutorial took it
    UpgradePickerState picker;
    StationPadCursor padCursor;
};

// Makes the ship ready to be built on: alive, a control room at (0, 0), at rest at the
// station, its controls off.
void DockPlayerShip(Entity& ship);
