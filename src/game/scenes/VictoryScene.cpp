#include "game/scenes/VictoryScene.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "game/scenes/SceneFlow.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "ui/ButtonStyles.h"
#include "ui/UiElements.h"

void VictoryScene::Init()
{
    currentSceneKind = SceneKind::Victory;
    SetCamera("RewardCam");
    // Stars and nebula only: a planet at the reward camera's zoom would fill the screen.
    for (const char* sky : {"NebulaBackground", "StarsBackground"})
        EntityManager::Get().MakeEntity(sky, "");
    // Confetti is a flashing effect: not in photosensitive mode.
    if (!epilepsyMode)
        for (const char* archetype : {"VictoryParticles", "VictoryParticles2", "VictoryParticles3"})
            if (Entity* confetti = EntityManager::Get().MakeEntity(archetype, "VictoryParticles"))
                if (Transform* at = confetti->GetComponent<Transform>(); at != nullptr && currentCamera != nullptr)
                    at->position = currentCamera->position;
    BuildUi();
    PlaySong("Room To Grow");
}

void VictoryScene::BuildUi()
{
    const float h = static_cast<float>(screenHeight) / 4.0f;
    CreateImage("winTextImg", "Assets/Prop/Scenes/Victory/imageVictoryText.png", "C", 0.0f, -h * 0.6f,
                524.0f * windowScale, 90.0f * windowScale);
    const ButtonStyle style = MenuButtonStyle();
    CreateButton("buttonVictoryPlayAgain", "Endless", ContinueEndless, "C", 0.0f, h, 200.0f, 50.0f, style);
    CreateButton("buttonVictoryCredits", "Credits", GoToCredits, "C", 0.0f, h + 90.0f, 200.0f, 50.0f, style);
    CreateButton("buttonVictoryMainMenu", "Main Menu", GoToMainMenu, "C", 0.0f, h + 180.0f, 200.0f, 50.0f, style);
    StartEnterOverlay();
}

void VictoryScene::Update(float)
{
    FollowSceneFlow();
}

void VictoryScene::Exit()
{
    RemoveSceneOverlays();
    for (Entity* confetti : EntityManager::Get().FindEntities("VictoryParticles"))
        confetti->isDestroyed = true;
}
