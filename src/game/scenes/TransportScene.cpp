#include "game/scenes/TransportScene.h"

#include "engine/GameFlow.h"

void TransportScene::Init()
{
    currentSceneKind = SceneKind::Transport;
}
