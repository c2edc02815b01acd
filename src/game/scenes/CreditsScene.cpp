#include "game/scenes/CreditsScene.h"

#include "engine/GameFlow.h"

void CreditsScene::Init()
{
    currentSceneKind = SceneKind::Credits;
}
