#pragma once

#include "engine/scene/IScene.h"

// An empty scene for developer experiments.
class SandboxScene : public IScene
{
};
