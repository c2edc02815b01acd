#include "engine/scene/SceneSystem.h"

SceneSystem& SceneSystem::Get()
{
    static SceneSystem instance;
    return instance;
}
