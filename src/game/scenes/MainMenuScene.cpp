#include "game/scenes/MainMenuScene.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "game/scenes/SceneFlow.h"
#include "graphics/CameraManager.h"
#include "graphics/PostProcessor.h"
#include "particles/ParticleEmitter.h"
#include "physics/Transform.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiImage.h"

#include <algorithm>

namespace
{
constexpr int LargeTitleWidth = 1800;
// The dark pool behind the title.
constexpr const char* TitlePool = "Assets/Logo/imageRadialGradient.png";
constexpr float ButtonGap = 65.0f;
constexpr float TitleMargin = 20.0f; // kept free beside and under the title
// Order matters: Arrange places entry i in row i, so this list has to follow the rows BuildUi
// makes.
const char* const Buttons[] = {"startButton", "continueButton", "creditsButton"};
const char* const Pictures[] = {"gameTitle", "gameTitleBg"};

// The buttons' top row: 150 plus a button's height above the bottom of the screen.
float FirstButtonY()
{
    return UiHeight() - 150.0f - 105.0f;
}
}

const char* MainMenuScene::TitleImage(int width)
{
    return width >= LargeTitleWidth ? "Assets/Logo/titleQuillane_2x.png" : "Assets/Logo/titleQuillane.png";
}

void MainMenuScene::Init()
{
    currentSceneKind = SceneKind::MainMenu;
    PostProcessor::Get().ResetEffects();
    SetCamera("MainMenuCam");
    EntityManager& entities = EntityManager::Get();
    // Clearing comes before MakeEntity, or the new sky would be wiped along with the previous
    // scene's entities.
    entities.ClearEntities();
    for (const char* sky : {"MenuBackground", "StarsBackground", "PlanetsBackground", "FogBackground"})
        entities.MakeEntity(sky, "");
    // Needs the camera chosen above: the stars move to its position, or stay where they were made
    // if there is none.
    if (Entity* stars = entities.MakeEntity("StarEmitter", ""))
        if (Transform* transform = stars->GetComponent<Transform>(); transform != nullptr && currentCamera != nullptr)
            transform->position = currentCamera->position;
    BuildUi();
    PlaySong("Title Theme");
}

void MainMenuScene::BuildUi()
{
    // Elements stack in the order they are made: the pictures first, under the buttons.
    // Arrange gives them their sizes and rows.
    CreateImage("gameTitleBg", TitlePool, "C", 0.0f, 0.0f, 0.0f, 0.0f);
    CreateImage("gameTitle", TitleImage(static_cast<int>(UiWidth())), "C", 0.0f, 0.0f, 0.0f, 0.0f);
    const ButtonStyle style = MenuButtonStyle();
    CreateButton("startButton", "New Game", StartNewGame, "T", 0.0f, 0.0f, 200.0f, 50.0f, style);
    CreateButton("continueButton", "Continue", GoToStation, "T", 0.0f, 0.0f, 200.0f, 50.0f, style);
    CreateButton("creditsButton", "Credits", GoToCredits, "T", 0.0f, 0.0f, 200.0f, 50.0f, style);
    lastWidth = UiWidth();
    lastHeight = UiHeight();
    settingsButtonEnabled = true;
    Arrange();
    StartEnterOverlay();
}

void MainMenuScene::Arrange()
{
    const float y = FirstButtonY();
    for (int i = 0; i < 3; ++i)
        if (UiButton* button = FindNamed<UiButton>(Buttons[i]))
            button->pos.y = y + ButtonGap * static_cast<float>(i);
    const bool large = UiWidth() >= static_cast<float>(LargeTitleWidth);
    if (UiImage* title = FindNamed<UiImage>("gameTitle"))
    {
        title->imageFilepath = TitleImage(static_cast<int>(UiWidth()));
        // A UI drawn large in a small window has fewer points than the title: it shrinks to
        // the width and rises above the buttons rather than run under them.
        const Vec2f designed = large ? Vec2f{1764.0f, 220.0f} : Vec2f{881.0f, 110.0f};
        title->size = designed * std::min(1.0f, (UiWidth() - 2.0f * TitleMargin) / designed.x);
        title->pos.y = std::min(0.0f, y - TitleMargin - title->size.y / 2.0f - UiHeight() / 2.0f);
    }
    // The pool is soft all over: on a large screen the one picture is stretched to twice its
    // size rather than kept twice as large (12 MB of pixels).
    if (UiImage* glow = FindNamed<UiImage>("gameTitleBg"))
        glow->size = large ? Vec2f{2160.0f, 1440.0f} : Vec2f{1080.0f, 720.0f};
    if (Entity* stars = EntityManager::Get().FindEntity("StarEmitter"); stars != nullptr && currentCamera != nullptr)
        if (ParticleEmitter* emitter = stars->GetComponent<ParticleEmitter>())
        {
            const float zoom = currentCamera->currentZoom;
            emitter->rangeBox = {static_cast<float>(screenWidth) / 2.0f * zoom,
                                 static_cast<float>(screenHeight) / 2.0f * zoom};
        }
}

void MainMenuScene::Update(float)
{
    if (UiWidth() != lastWidth || UiHeight() != lastHeight)
    {
        lastWidth = UiWidth();
        lastHeight = UiHeight();
        Arrange();
    }
    // The pause menu draws over the title screen: the title's own controls step aside.
    for (const char* name : Buttons)
        if (UiButton* button = FindNamed<UiButton>(name))
            button->hidden = pauseMenuOpen;
    for (const char* name : Pictures)
        if (UiImage* picture = FindNamed<UiImage>(name))
            picture->hidden = pauseMenuOpen;
    FollowSceneFlow();
}

void MainMenuScene::Exit()
{
    EntityManager::Get().ClearEntities();
    RemoveSceneOverlays();
}
