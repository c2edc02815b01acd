#pragma once

#include "engine/scene/IScene.h"

// The end of the campaign.
class VictoryScene : public IScene
{
public:
    void Init() override;
};
