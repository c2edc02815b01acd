#include "ecs/Entity.h"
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

void PlayerShipController::Update(Entity& owner, float)
{
    if (!InShipEditor())
        owner.name = "PlayerShip";
    Ship* ship = owner.GetComponent<Ship>();
    if (ship == nullptr || ship->destroyed)
        return;

    const bool keysFree = !CheatSystem::Get().WindowFocused() && ImGui::GetCurrentContext() != nullptr;
    if (controlsEnabled && keysFree)
    {
        // Shift belongs to the camera, so the flight keys stand still while it is held.
        const bool shift = ImGui::IsKeyDown(ImGuiKey_LeftShift);
        const Vec2f direction = shift ? Vec2f{} : MovementKeys();
        if (ImGui::IsKeyDown(ImGuiKey_Space) && ship->boostTimer <= -ship->augments.Value(AugmentType::BoostCooldown))
            ship->boostTimer = ship->MaxBoostTime();
        ship->ApplyThrust(owner, direction, direction == Vec2f{} ? 0.0f : 1.0f, true);
        ship->ApplyRotationalThrust(owner, 1.0f, shift ? 0.0f : TurnKeys());
    }
    if (keysFree)
        AimTurrets(*ship);
}
