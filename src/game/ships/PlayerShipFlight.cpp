#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/scene/SceneSystem.h"
#include "game/scenes/ShipEditorScene.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/TurretAiming.h"
#include "ui/CheatSystem.h"

#include <imgui.h>

namespace
{
bool Held(ImGuiKey a, ImGuiKey b)
{
    return ImGui::IsKeyDown(a) || ImGui::IsKeyDown(b);
}

bool InShipEditor()
{
    const ShipEditorScene* editor = SceneSystem::Get().GetScene<ShipEditorScene>();
    return editor != nullptr && editor->active;
}

// The thrust direction the keys ask for in the ship's own frame: opposite keys cancel.
Vec2f MovementKeys()
{
    Vec2f d;
    if (Held(ImGuiKey_A, ImGuiKey_LeftArrow))
        d.x = -1.0f;
    if (Held(ImGuiKey_D, ImGuiKey_RightArrow))
        d.x += 1.0f;
    if (Held(ImGuiKey_W, ImGuiKey_UpArrow))
        d.y = 1.0f;
    if (Held(ImGuiKey_S, ImGuiKey_DownArrow))
        d.y -= 1.0f;
    return d;
}

// +1 turns the facing from +y toward +x.
float TurnKeys()
{
    if (Held(ImGuiKey_E, ImGuiKey_L))
        return 1.0f;
    if (Held(ImGuiKey_Q, ImGuiKey_J))
        return -1.0f;
    return 0.0f;
}
}

void PlayerShipController::ReleaseSounds()
{
    for (Sound* sound : {&buildTileSound, &eraseTileSound, &denySound, &hoverSound})
        sound->Release();
}

void PlayerShipController::Update(Entity& owner, float)
{
    if (!InShipEditor())
        owner.name = "PlayerShip";
    Ship* ship = owner.GetComponent<Ship>();
    if (ship == nullptr || ship->destroyed)
        return;

    const bool keysFree = !CheatSystem::Get().WindowFocused() && ImGui::GetCurrentContext() != nullptr;
    // With the controls off the ship gets no thrust at all, so a key held at the moment
    // they went off does not keep it accelerating.
    Vec2f direction;
    float turn = 0.0f;
    if (controlsEnabled && keysFree)
    {
        // Shift belongs to the camera, so the flight keys stand still while it is held.
        const bool shift = ImGui::IsKeyDown(ImGuiKey_LeftShift);
        direction = shift ? Vec2f{} : MovementKeys();
        turn = shift ? 0.0f : TurnKeys();
        if (ImGui::IsKeyDown(ImGuiKey_Space) && ship->boostTimer <= -ship->augments.Value(AugmentType::BoostCooldown))
            ship->boostTimer = ship->MaxBoostTime();
    }
    ship->ApplyThrust(owner, direction, direction == Vec2f{} ? 0.0f : 1.0f, true);
    ship->ApplyRotationalThrust(owner, 1.0f, turn);
    // Clicks on a menu or button are the menu's; and nothing aims while the game is paused.
    if (keysFree && !paused)
        AimTurrets(*ship, !ImGui::GetIO().WantCaptureMouse && !ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow));
}
