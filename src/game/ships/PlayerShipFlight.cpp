#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/build/BuildTools.h"

namespace
{
// The thrust the controls ask for in the ship's own frame, at most 1 long: opposite ones
// cancel, a stick pushed part way asks for part of the thrust.
Vec2f Movement(const InputFrame& input)
{
    const Vec2f d{input.Value(Action::StrafeRight) - input.Value(Action::StrafeLeft),
                  input.Value(Action::Thrust) - input.Value(Action::Reverse)};
    const float length = d.Length();
    return length > 1.0f ? d / length : d;
}

// Toward +1 turns the facing from +y toward +x; turning right wins when both are asked.
float Turn(const InputFrame& input)
{
    if (input.Down(Action::TurnRight))
        return input.Value(Action::TurnRight);
    return -input.Value(Action::TurnLeft);
}
}

void PlayerShipController::Release()
{
    for (Sound* sound : {&buildTileSound, &eraseTileSound, &denySound, &hoverSound})
        sound->Release();
}

void PlayerShipController::Update(Entity& owner, float)
{
    if (!shipEditorActive)
        owner.name = "PlayerShip";
    Ship* ship = owner.GetComponent<Ship>();
    if (ship == nullptr || ship->destroyed)
        return;

    if (!buildState.buildMode)
        buildState.selection.clear();
    const InputFrame& input = InputSystem::Get().Frame();
    const bool keysFree = !input.devWindowFocused;
    // With the controls off the ship gets no thrust at all, so a key held at the moment
    // they went off does not keep it accelerating.
    Vec2f direction;
    float turn = 0.0f;
    if (controlsEnabled && keysFree)
    {
        // The camera's hold key takes the flight keys, so they stand still while it is held.
        const bool cameraHeld = input.Down(Action::CameraHold);
        direction = cameraHeld ? Vec2f{} : Movement(input);
        turn = cameraHeld ? 0.0f : Turn(input);
        if (input.Down(Action::Boost) && ship->boostTimer <= -ship->augments.Value(AugmentType::BoostCooldown))
            ship->boostTimer = ship->MaxBoostTime();
    }
    ship->ApplyThrust(owner, direction, direction.Length(), true);
    ship->ApplyRotationalThrust(owner, 1.0f, turn);
    RunBuildTools(owner, buildState, input);
}

void PlayerShipController::Init(Entity&)
{
    buildState.EndEdits();
    buildState.history.Clear();
}
