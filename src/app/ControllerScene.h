#pragma once

#include "engine/scene/IScene.h"

#include <vector>

// Always active. Registers the game scenes and owns the two keys that work everywhere:
// Escape toggles the pause menu and "/" toggles full screen.
class ControllerScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Exit() override;

    // The game scenes in registration order: the ones a switch can move between.
    const std::vector<IScene*>& SwitchableScenes() const;

private:
    template <typename T>
    void AddGameScene(bool activate);
};
