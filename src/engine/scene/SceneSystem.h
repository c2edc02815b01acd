#pragma once

#include "engine/ISystem.h"

// Owns the scenes and updates and draws the active ones.
class SceneSystem : public ISystem
{
public:
    static SceneSystem& Get();

private:
    SceneSystem() = default;
};
