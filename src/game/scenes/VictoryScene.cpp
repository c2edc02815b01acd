#include "game/scenes/VictoryScene.h"

#include "engine/GameFlow.h"

void VictoryScene::Init()
{
    currentSceneKind = SceneKind::Victory;
}
