#pragma once

#include "engine/scene/IScene.h"

// The rolling credits.
class CreditsScene : public IScene
{
public:
    void Init() override;
};
