#pragma once

#include "engine/scene/IScene.h"

// The end of the campaign: confetti, "Victory", and the way on (Endless, Credits, Main Menu).
class VictoryScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Exit() override;

private:
    void BuildUi();
};
