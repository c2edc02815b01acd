#include "game/scenes/MainMenuScene.h"

#include "engine/GameFlow.h"

void MainMenuScene::Init()
{
    currentSceneKind = SceneKind::MainMenu;
}
