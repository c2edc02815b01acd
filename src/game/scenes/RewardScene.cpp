#include "game/scenes/RewardScene.h"

#include "engine/GameFlow.h"

void RewardScene::Init()
{
    currentSceneKind = SceneKind::Reward;
}
