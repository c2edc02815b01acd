#pragma once

#include "engine/scene/IScene.h"

#include <vector>

// The pause state of the pause menu: the game holds, the menu opens, the music pauses.
void OpenPauseMenu();

// Always active. Registers the game scenes and owns the two keys that work everywhere:
// Escape toggles the pause menu and "/" toggles full screen.
class ControllerScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Exit() override;

    // The game scenes in registration order: the ones a switch can move between.
    const std::vector<IScene*>& SwitchableScenes() const { return switchable; }

private:
    template <typename T>
    void AddGameScene(bool activate);

    std::vector<IScene*> switchable;
};
