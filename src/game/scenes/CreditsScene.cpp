/*
 * Runs the credits as a small state machine over pictures that are all created at the start and
 * shown or hidden by their alpha. A key or click makes TurnPage fade the current page out; Update
 * then watches that fade, starts the next page's and raises the page number once it is done.
 * Turning past the fourth page goes to the main menu instead. The pictures are found by entity
 * name, so the names in BuildUi, PagePictures and TurnPage have to agree.
 */
#include "game/scenes/CreditsScene.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "game/scenes/SceneFlow.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace
{
// Used both as the length of a fade and as the delay given to the incoming page.
constexpr float PageFade = 0.5f;

// The picture on each page, and what else fades with it.
const char* const PagePictures[] = {"Credits1", "Credits2", "Credits3", "Credits4"};

Entity* Named(const char* name)
{
    return EntityManager::Get().FindEntity(name);
}

void Fade(const char* name, float from, float to, float delay)
{
    // A name without an entity or an image is passed over silently.
    if (Entity* entity = Named(name))
        if (UiImage* image = entity->GetComponent<UiImage>())
            image->StartFade(*entity, from, to, PageFade, delay);
}

void Hide(const char* name)
{
    if (UiImage* image = FindNamed<UiImage>(name))
        image->alpha = 0.0f;
}
}

namespace
{
// How much of the sky the shade behind the credit pages keeps back.
constexpr float CreditsShade = 0.6f;
}

void CreditsScene::Init()
{
    EntityManager::Get().ClearEntities();
    currentSceneKind = SceneKind::Credits;
    // The page state is set again here, so a scene object that is entered a second time starts
    // from the first page.
    page = 1;
    turning = false;
    comingIn = false;
    blink = 0.0f;
    // The pages stand over the night sky, dimmed so that the text reads.
    for (const char* sky : {"NebulaBackground", "StarsBackground", "PlanetsBackground"})
        EntityManager::Get().MakeEntity(sky, "");
    BuildUi();
    PlaySong("Room To Grow");
    if (Entity* prompt =
            CreateFloatingText("CreditsContinueText", "Press Space to Continue...", "C", 0.0f, UiHeight() * 0.5f, true,
                               {0.85f, 0.95f, 1.0f, 0.0f}, "PixelOperatorMono@28"))
        prompt->GetComponent<UiFloatingText>()->textColor.a = 0.0f;
}

void CreditsScene::BuildUi()
{
    if (Entity* shade =
            CreateImage("BlackBG", "Assets/Prop/Scenes/Credits/creditsBG.png", "C", 0.0f, 0.0f, 5000.0f, 5000.0f))
        shade->GetComponent<UiImage>()->alpha = CreditsShade;
    CreateImage("Credits1", "Assets/Prop/Scenes/Credits/creditsStudents.png", "C", 0.0f, 0.0f, 1080.0f, 720.0f);
    CreateImage("Credits2", "Assets/Prop/Scenes/Credits/creditsFaculty.png", "C", 0.0f, 0.0f, 1080.0f, 720.0f);
    CreateImage("Credits3", "Assets/Prop/Scenes/Credits/creditsPresident.png", "C", 0.0f, 0.0f, 1080.0f, 720.0f);
    CreateImage("CopyrightMorvale", "Assets/Prop/Scenes/Credits/copyrightMorvale.png", "B", 0.0f, -26.0f, 266.0f,
                16.0f);
    CreateImage("Credits4", "Assets/Prop/Scenes/Credits/creditsSoftware.png", "C", 0.0f, 0.0f, 1080.0f, 720.0f);
    // Hidden, not left out: a page change then only has to fade a picture that already exists.
    for (const char* name : {"Credits2", "Credits3", "CopyrightMorvale", "Credits4"})
        Hide(name);
    StartEnterOverlay();
}

void CreditsScene::TurnPage()
{
    switch (page)
    {
    case 1: Fade("Credits1", 1.0f, 0.0f, 0.0f); break;
    case 2: Fade("Credits2", 1.0f, 0.0f, 0.0f); break;
    case 3:
        Fade("Credits3", 1.0f, 0.0f, 0.0f);
        Fade("CopyrightMorvale", 1.0f, 0.0f, 0.0f);
        break;
    case 4:
        // Page 5 has no case of its own, so a further call does nothing. The return skips the
        // turning flag, as there is no next picture to wait for.
        page = 5;
        GoToMainMenu();
        return;
    default: return;
    }
    turning = true;
}

void CreditsScene::Update(float)
{
    const InputFrame& input = InputSystem::Get().Frame();
    // A click on the gear or inside the open pause menu is the menu's, not a page turn.
    const bool next = !input.devWindowFocused && !pauseMenuOpen &&
                      (input.pressed.any() || input.Pressed(Action::Continue) ||
                       (input.MouseClicked(MouseButton::Left) && input.MouseFree()));
    // Input is looked at only when no change is under way, so a press during a fade is dropped and
    // not kept for later.
    if (turning)
    {
        // The page fading out goes first; then the next one fades in, and the change is over
        // once it is fully there.
        const UiImage* leaving = FindNamed<UiImage>(PagePictures[page - 1]);
        // Pages count from 1 and the array from 0, so page is the index of the next picture. On
        // page 1 these are "Credits1" and "Credits2". The index stays at 3 or below, because page
        // 4 never sets turning.
        const UiImage* coming = FindNamed<UiImage>(PagePictures[page]);
        if (!comingIn && leaving != nullptr && leaving->fadeDone)
        {
            Fade(PagePictures[page], 0.0f, 1.0f, PageFade);
            if (page == 2)
                Fade("CopyrightMorvale", 0.0f, 1.0f, PageFade);
            comingIn = true;
        }
        else if (comingIn && (coming == nullptr || coming->fadeDone))
        {
            ++page;
            turning = false;
            comingIn = false;
        }
    }
    else if (next && !transitionActive)
        TurnPage();

    if (Entity* prompt = Named("CreditsContinueText"))
        if (UiFloatingText* text = prompt->GetComponent<UiFloatingText>())
        {
            // The alpha follows half a sine wave: 0 at blink 0, about 0.71 at 0.25, full at 0.5
            // and back to nearly 0 at 1. The jump from 1 to 0 therefore cannot be seen.
            blink += deltaTime * 0.5f;
            if (blink >= 1.0f)
                blink = 0.0f;
            text->textColor.a = std::fabs(std::sin(std::min(blink, 1.0f) * 3.1415f));
        }
    FollowSceneFlow();
}

void CreditsScene::Exit()
{
    RemoveSceneOverlays();
    EntityManager::Get().ClearEntities();
}
