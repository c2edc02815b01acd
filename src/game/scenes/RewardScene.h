#pragma once

#include "engine/scene/IScene.h"

// The pay-out after a run, or the wreck after a lost one.
class RewardScene : public IScene
{
public:
    void Init() override;
};
