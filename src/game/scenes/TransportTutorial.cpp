#include "game/scenes/TransportTutorial.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"
#include "game/RunState.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "ui/UiImage.h"

#include <algorithm>
#include <iterator>

namespace
{
// What a step works with: the run, the player's ship and its parts, and the frame's time.
struct TutorialFrame
{
    TransportRun& run;
    Entity& player;
    PhysicsAdvanced* physics;
    PlayerShipController* controller;
    Ship* ship;
    float dt;
    bool arrowOnRight; // the arrow to the end point is on the right half of the screen

    // The step's picture, on the side of the screen away from the arrow, so it never hides
    // the arrow nor the distance under it.
    void Show(const char* path) const
    {
        UiImage* picture = FindNamed<UiImage>("TransportTutorial");
        if (picture == nullptr)
            return;
        // A player on the pad is shown the pad's buttons.
        const std::string shown(path);
        picture->imageFilepath =
            InputSystem::Get().Frame().padInUse ? shown.substr(0, shown.size() - 4) + "_Pad.png" : shown;
        picture->size = {322.0f, 626.0f};
        picture->anchor = arrowOnRight ? Vec2f{0.0f, 0.5f} : Vec2f{1.0f, 0.5f};
        picture->pos = {arrowOnRight ? 161.0f : -161.0f, 0.0f};
    }

    // Counts down while the player does what the step asks, and starts over when they stop;
    // at zero the next step begins with its own countdown.
    void HoldFor(bool doing, float whileDoing, float afterwards, int next) const
    {
        float& timer = run.tutorialStepTimer;
        if (!doing)
        {
            timer = whileDoing;
            return;
        }
        timer -= dt;
        if (timer <= 0.0f)
        {
            timer = afterwards;
            run.tutorialStep = next;
        }
    }
};

void Move(const TutorialFrame& frame)
{
    if (frame.controller != nullptr)
        frame.controller->controlsEnabled = true;
    if (frame.physics != nullptr)
        frame.physics->rotationalAcceleration = 0.0f;
    frame.Show("Assets/Prop/Scenes/Tutorial/imageTutorialMove.png");
    frame.HoldFor(frame.physics != nullptr && frame.physics->velocity.Length() > 0.0f, 3.0f, 2.0f, 1);
}

void Turn(const TutorialFrame& frame)
{
    frame.Show("Assets/Prop/Scenes/Tutorial/imageTutorialTurn.png");
    // The delivery step shows the arrow at the camera while its timer is above 0.
    frame.HoldFor(frame.physics != nullptr && frame.physics->rotationalVelocity != 0.0f, 2.0f, 2.0f, 2);
}

// The arrow to the end point, large at the camera for the step's first seconds, then flying
// to its place at the screen's edge while the world holds still; as it lands the flight
// starts and the tutorial's enemy comes.
void IntroduceArrow(TransportRun& run, Entity& arrowEntity)
{
    ArrowToEnd* arrow = arrowEntity.GetComponent<ArrowToEnd>();
    Transform* at = arrowEntity.GetComponent<Transform>();
    if (arrow == nullptr || at == nullptr || arrow->active)
        return;
    const float zoom = currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
    const Vec2f camera = currentCamera != nullptr ? currentCamera->position : Vec2f{};
    const float large = windowScale * 400.0f;
    if (run.tutorialStepTimer > 0.0f)
    {
        at->position = camera;
        at->size = {large * zoom, large * zoom};
        return;
    }
    RequestPause(PauseRequester::TutorialIntro, true);
    run.arrowIntroProgress = std::min(run.arrowIntroProgress + unpausedDeltaTime / 1.5f, 1.0f);
    const float p = run.arrowIntroProgress;
    const float side = (large + (run.savedArrowSize - large) * p) * zoom;
    at->position = camera + (arrow->edgePosition - camera) * p;
    at->size = {side, side};
    at->rotation = arrow->edgeAngle * p;
    if (p >= 1.0f)
    {
        RequestPause(PauseRequester::TutorialIntro, false);
        arrow->active = true;
        launched = true;
        EntityManager::Get().MakeEntity("EnemyShip_Tutorial", "");
    }
}

void Deliver(const TutorialFrame& frame)
{
    TransportRun& run = frame.run;
    run.tutorialStepTimer -= frame.dt;
    Entity* arrowEntity = EntityManager::Get().FindEntity("ArrowToEnd");
    if (run.tutorialStepTimer <= 2.0f && arrowEntity != nullptr)
    {
        frame.Show("Assets/Prop/Scenes/Tutorial/imageTutorialDeliverCargo.png");
        IntroduceArrow(run, *arrowEntity);
    }
    const Entity* end = EntityManager::Get().FindEntity("EndPoint");
    const Transform* endAt = end != nullptr ? end->GetComponent<Transform>() : nullptr;
    const Transform* shipAt = frame.player.GetComponent<Transform>();
    if (endAt != nullptr && shipAt != nullptr &&
        (endAt->position - shipAt->position).Length() < std::max(endAt->size.x, endAt->size.y) + 2500.0f)
        run.tutorialStep = 3;
}

// Near the end point: boosting fills the boost bar, so the last stretch teaches the boost.
void Boost(const TutorialFrame& frame)
{
    frame.Show("Assets/Prop/Scenes/Tutorial/imageTutorialBoost.png");
    const InputFrame& input = InputSystem::Get().Frame();
    if (frame.ship != nullptr && input.Down(Action::Boost) && !input.devWindowFocused)
        frame.run.tutorialStepTimer = frame.ship->MaxBoostTime();
}

// The steps in run.tutorialStep's order.
constexpr void (*Steps[])(const TutorialFrame&) = {Move, Turn, Deliver, Boost};
}

void RunTutorialStep(TransportRun& run, Entity* player, float dt)
{
    if (player == nullptr)
    {
        Trace("[ERROR] Player ship not found in tutorial update");
        return;
    }
    if (run.tutorialStep < 0 || run.tutorialStep >= static_cast<int>(std::size(Steps)))
        return;
    const ArrowToEnd* edgeArrow = FindNamed<ArrowToEnd>("ArrowToEnd");
    const bool arrowOnRight =
        edgeArrow == nullptr || currentCamera == nullptr ||
        (edgeArrow->edgePosition - currentCamera->position).Dot({currentCamera->right[0], currentCamera->right[1]}) >=
            0.0f;
    const TutorialFrame frame{run,
                              *player,
                              player->GetComponent<PhysicsAdvanced>(),
                              player->GetComponent<PlayerShipController>(),
                              player->GetComponent<Ship>(),
                              dt,
                              arrowOnRight};
    Steps[run.tutorialStep](frame);
}
