/*
 * Plays the start-up pictures as a chain of fades, where each stage waits for the fade before it
 * to finish and the last one switches to the main menu. Init must run before Update, which uses
 * the three images without a null check. The scene updates, draws and releases these entities
 * itself.
 */
#include "game/scenes/LogoScene.h"

#include "ecs/entity_manager/EntityManager.h"
#include "engine/input/InputSystem.h"
#include "game/scenes/SceneFlow.h"
#include "ui/UiAnchor.h"
#include "ui/UiImage.h"

#include <optional>

namespace
{
std::unique_ptr<Entity> LogoImage(const char* name, const char* path, const char* anchor, Vec2f offset, Vec2f size,
                                  float alpha)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    UiImage image;
    image.imageFilepath = path;
    image.anchor = AnchorFromName(anchor);
    image.pos = image.initialPos = offset;
    image.size = image.initialSize = size;
    image.alpha = alpha;
    entity->AddComponent(image).Init(*entity);
    return entity;
}

// Dereferences the component unchecked, so it suits only entities made by LogoImage, which adds a
// UiImage to each.
UiImage& ImageOf(Entity& entity)
{
    return *entity.GetComponent<UiImage>();
}
}

void LogoScene::Init()
{
    settingsButtonEnabled = false;
    EntityManager::Get().ClearEntities();
    makerLogo =
        LogoImage("logoMorvale", "Assets/Logo/MORVALE/Web/Morvale_WHITE_1024px.png", "C", {}, {1024, 247}, 1.0f);
    copyright =
        LogoImage("Copyright", "Assets/Prop/Scenes/Credits/copyrightMorvale.png", "B", {0, -26}, {266, 16}, 1.0f);
    audioCard = LogoImage("logoMiniaudio", "Assets/Logo/Miniaudio/miniaudio_card.png", "C", {}, {728, 192}, 0.0f);
    stage = Stage::Maker;
    firstFrame = true;
}

void LogoScene::Update(float dt)
{
    for (Entity* logo : {makerLogo.get(), copyright.get(), audioCard.get()})
        logo->Update(dt);
    const InputFrame& input = InputSystem::Get().Frame();
    // The Done check keeps further input from asking for the main menu a second time.
    if (stage != Stage::Done && (input.pressed.any() || input.MouseClicked(MouseButton::Left)))
    {
        stage = Stage::Done;
        SwitchToMainMenu();
        return;
    }
    // The first fades begin here, in the first update, and not in Init.
    if (firstFrame)
    {
        firstFrame = false;
        ImageOf(*makerLogo).StartFade(*makerLogo, 1.0f, 0.0f, 1.5f, 2.0f);
        ImageOf(*copyright).StartFade(*copyright, 1.0f, 0.0f, 0.5f, 2.0f);
    }
    UiImage& card = ImageOf(*audioCard);
    switch (stage)
    {
    case Stage::Maker:
        if (ImageOf(*makerLogo).fadeDone)
        {
            card.StartFade(*audioCard, 0.0f, 1.0f, 1.5f, 1.0f);
            stage = Stage::CardIn;
        }
        break;
    case Stage::CardIn:
        if (card.fadeDone)
        {
            // CardOut waits on the same fadeDone flag that has just ended CardIn, so it depends on
            // StartFade clearing it; a flag left set would end the card on the next update.
            card.StartFade(*audioCard, 1.0f, 0.0f, 1.5f, 2.0f);
            stage = Stage::CardOut;
        }
        break;
    case Stage::CardOut:
        if (card.fadeDone)
        {
            stage = Stage::Done;
            SwitchToMainMenu();
        }
        break;
    case Stage::Done: break;
    }
}

void LogoScene::Draw()
{
    // Without a camera view the images are still drawn, with a null view.
    const std::optional<EntityView> view = EntityManager::Get().CameraView();
    for (Entity* logo : {makerLogo.get(), copyright.get(), audioCard.get()})
        if (logo != nullptr)
            logo->Draw(view ? &*view : nullptr);
}

void LogoScene::Exit()
{
    // Loops over pointers to the unique_ptrs, as these can't be copied into the list. Each entity
    // is released before it is deleted, and a second Exit finds only nulls.
    for (std::unique_ptr<Entity>* logo : {&makerLogo, &copyright, &audioCard})
        if (*logo != nullptr)
        {
            (*logo)->Release();
            logo->reset();
        }
    EntityManager::Get().ClearEntities();
}
