#include "game/scenes/LevelSelectScene.h"

#include "engine/GameFlow.h"

void LevelSelectScene::Init()
{
    currentSceneKind = SceneKind::LevelSelect;
}
