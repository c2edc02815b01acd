#include "game/scenes/VictoryScene.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "game/scenes/SceneFlow.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiImage.h"

#include <algorithm>
#include <functional>

namespace
{
constexpr const char* VictoryTitle = "winTextImg";
constexpr const char* VictoryButtons[] = {"buttonVictoryPlayAgain", "buttonVictoryCredits", "buttonVictoryMainMenu"};
constexpr Vec2f VictoryTitleSize{524.0f, 90.0f}; // world units: it grows with the window, as the world does
constexpr Vec2f VictoryButtonSize{200.0f, 50.0f};
constexpr float VictoryButtonStep = 90.0f;
constexpr float VictoryMargin = 20.0f; // kept free at the screen's edges

struct VictoryLayout
{
    Vec2f title;       // the picture's centre, from the screen's
    Vec2f titleSize;   // on the screen
    float firstButton; // the first button's centre below the screen's
};

// The picture a little above the middle, the buttons from a quarter of the screen down; on a
// short screen the buttons climb until the last one clears the bottom edge, and on a narrow one
// the picture shrinks to its width.
VictoryLayout VictoryLayoutFor(float width, float height)
{
    const float quarter = height / 4.0f;
    const float lastFits = height / 2.0f - VictoryMargin - VictoryButtonSize.y / 2.0f -
                           VictoryButtonStep * static_cast<float>(std::size(VictoryButtons) - 1);
    const Vec2f full = VictoryTitleSize * windowScale;
    const float shrink = std::min(1.0f, (width - 2.0f * VictoryMargin) / full.x);
    return {{0.0f, -quarter * 0.6f}, full * shrink, std::min(quarter, lastFits)};
}
}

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
    const VictoryLayout layout = VictoryLayoutFor(UiWidth(), UiHeight());
    CreateImage(VictoryTitle, "Assets/Prop/Scenes/Victory/imageVictoryText.png", "C", layout.title.x, layout.title.y,
                layout.titleSize.x, layout.titleSize.y);
    const ButtonStyle style = MenuButtonStyle();
    const std::function<void()> actions[] = {ContinueEndless, GoToCredits, GoToMainMenu};
    const char* labels[] = {"Endless", "Credits", "Main Menu"};
    for (std::size_t i = 0; i < std::size(VictoryButtons); ++i)
        CreateButton(VictoryButtons[i], labels[i], actions[i], "C", 0.0f,
                     layout.firstButton + VictoryButtonStep * static_cast<float>(i), VictoryButtonSize.x,
                     VictoryButtonSize.y, style);
    StartEnterOverlay();
}

void VictoryScene::Update(float)
{
    // The window may change size (the options' full screen) while the scene is up.
    const VictoryLayout layout = VictoryLayoutFor(UiWidth(), UiHeight());
    if (UiImage* title = FindNamed<UiImage>(VictoryTitle))
    {
        title->pos = layout.title;
        title->size = layout.titleSize;
    }
    for (std::size_t i = 0; i < std::size(VictoryButtons); ++i)
        if (UiButton* button = FindNamed<UiButton>(VictoryButtons[i]))
            button->pos = {0.0f, layout.firstButton + VictoryButtonStep * static_cast<float>(i)};
    FollowSceneFlow();
}

void VictoryScene::Exit()
{
    RemoveSceneOverlays();
    // Only flags the entities; when none were made, as in photosensitive mode, the loop has
    // nothing to do.
    for (Entity* confetti : EntityManager::Get().FindEntities("VictoryParticles"))
        confetti->isDestroyed = true;
}
