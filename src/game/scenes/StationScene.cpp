#include "game/scenes/StationScene.h"

#include "engine/GameFlow.h"

void StationScene::Init()
{
    currentSceneKind = SceneKind::Station;
}
