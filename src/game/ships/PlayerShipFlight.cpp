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
bool Held(const InputFrame& input, Key a, Key b)
{
    return input.Down(a) || input.Down(b);
}

// The thrust direction the keys ask for in the ship's own frame: opposite keys cancel.
Vec2f MovementKeys(const InputFrame& input)
{
    Vec2f d;
    if (Held(input, Key::A, Key::Left))
        d.x = -1.0f;
    if (Held(input, Key::D, Key::Right))
        d.x += 1.0f;
    if (Held(input, Key::W, Key::Up))
        d.y = 1.0f;
    if (Held(input, Key::S, Key::Down))
        d.y -= 1.0f;
    return d;
}

// +1 turns the facing from +y toward +x.
float TurnKeys(const InputFrame& input)
{
    if (Held(input, Key::E, Key::L))
        return 1.0f;
    if (Held(input, Key::Q, Key::J))
        return -1.0f;
    return 0.0f;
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
        // Shift belongs to the camera, so the flight keys stand still while it is held.
        const bool shift = input.Down(Key::LeftShift);
        direction = shift ? Vec2f{} : MovementKeys(input);
        turn = shift ? 0.0f : TurnKeys(input);
        if (input.Down(Key::Space) && ship->boostTimer <= -ship->augments.Value(AugmentType::BoostCooldown))
            ship->boostTimer = ship->MaxBoostTime();
    }
    ship->ApplyThrust(owner, direction, direction == Vec2f{} ? 0.0f : 1.0f, true);
    ship->ApplyRotationalThrust(owner, 1.0f, turn);
    RunBuildTools(owner, buildState, input);
}

void PlayerShipController::Init(Entity&)
{
    buildState.EndEdits();
    buildState.history.Clear();
}
