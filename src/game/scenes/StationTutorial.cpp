#include "game/scenes/StationScene.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/input/InputSystem.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/ContinuePrompt.h"
#include "graphics/CameraManager.h"
#include "physics/Transform.h"
#include "ui/UiAnchor.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <algorithm>
#include <cmath>

// The station's tutorial: three pictures over the dimmed station, turned on by the continue
// key or a left click and back by the back key or a right click, at most a page a second.
namespace
{
constexpr float PageSeconds = 1.0f; // a held key turns at most one page a second

struct TutorialPicture
{
    const char* path;
    const char* anchor;
    Vec2f offset;
};
const TutorialPicture Pages[StationScene::TutorialPages] = {
    {"Assets/Prop/Scenes/Tutorial/infographic_TileSelector.png", "BL", {960.0f / 1.5f - 30.0f, -369.0f}},
    {"Assets/Prop/Scenes/Tutorial/infographic_Undo.png", "C", {0.0f, 0.0f}},
    {"Assets/Prop/Scenes/Tutorial/infographic_TurretPlacement.png", "C", {0.0f, 0.0f}},
};
}

const char* StationScene::TutorialPicturePath(int page)
{
    return Pages[page].path;
}

void StationScene::TutorialStep(float dt)
{
    for (Entity* dimmer : EntityManager::Get().FindEntities("TransparentBlack"))
        if (Transform* transform = dimmer->GetComponent<Transform>())
            transform->size = {999999.0f, 999999.0f};
    buildHud.EnablePanels(false);
    SetNamedHidden<UiButton>("levelSelectButton", true);
    SetNamedHidden<UiButton>("notReadyButton", true);

    tutorialPageTimer += dt;
    const InputFrame& input = InputSystem::Get().Frame();
    if (!input.devWindowFocused && tutorialPageTimer > PageSeconds)
    {
        if (input.Down(Action::Continue) || input.MouseDown(MouseButton::Left))
        {
            ++tutorialPage;
            tutorialPageTimer = 0.0f;
        }
        else if ((input.Down(Action::Back) || input.MouseDown(MouseButton::Right)) && tutorialPage > 1)
        {
            --tutorialPage;
            tutorialPageTimer = 0.0f;
        }
    }
    if (tutorialPage >= TutorialPages)
    {
        EndTutorial();
        return;
    }
    ShowTutorialPage();
    continueBlink += deltaTime * 0.5f;
    if (UiFloatingText* prompt = FindNamed<UiFloatingText>("StationContinueText"))
    {
        prompt->hidden = false;
        prompt->label = ContinuePrompt();
        prompt->textColor.a = std::fabs(std::sin(std::min(continueBlink, 1.0f) * Pi));
    }
    if (continueBlink >= 1.0f)
        continueBlink = 0.0f;
}

void StationScene::ShowTutorialPage()
{
    const TutorialPicture& page = Pages[tutorialPage];
    if (UiImage* image = FindNamed<UiImage>("StationTutorial"))
    {
        image->hidden = false;
        image->imageFilepath = page.path;
        image->anchor = AnchorFromName(page.anchor);
        image->pos = page.offset;
        image->size = {960.0f, 510.0f};
    }
    // The first page points at the tile selector, so it shows through the dimmer.
    buildHud.tileSelectorEnabled = tutorialPage == 0;
}

void StationScene::EndTutorial()
{
    SetNamedHidden<UiImage>("StationTutorial", true);
    SetNamedHidden<UiFloatingText>("StationContinueText", true);
    tutorialActive = false;
    tutorialPage = 0;
    buildHud.EnablePanels(true);
    buildHud.SelectTool("Pencil");
    // The intro ends on the camera's closest zoom, far too close to build a ship at.
    if (currentCamera != nullptr)
        currentCamera->currentZoom = buildingZoom;
    for (Entity* dimmer : EntityManager::Get().FindEntities("TransparentBlack"))
        dimmer->isDestroyed = true;
}
