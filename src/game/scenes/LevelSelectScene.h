#pragma once

#include "engine/scene/IScene.h"

// The choice of the next cargo run's destination.
class LevelSelectScene : public IScene
{
public:
    void Init() override;
};
