#pragma once

#include "engine/scene/IScene.h"

// The station, where the player builds and upgrades the ship between runs.
class StationScene : public IScene
{
public:
    void Init() override;
};
