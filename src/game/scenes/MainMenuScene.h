#pragma once

#include "engine/scene/IScene.h"

// The title screen: new game, continue, options and quit.
class MainMenuScene : public IScene
{
public:
    void Init() override;
};
