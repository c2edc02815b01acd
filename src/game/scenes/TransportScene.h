#pragma once

#include "engine/scene/IScene.h"

// The cargo run itself: flying through the level to its end point.
class TransportScene : public IScene
{
public:
    void Init() override;
};
