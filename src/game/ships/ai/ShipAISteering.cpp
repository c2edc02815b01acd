/*
 * Shared helpers for the ship behaviours: one gathers the owner's parts and target into a view,
 * and the others act on that view. Which members may be null differs by helper, so callers test
 * the view before thrusting or asking for the way to the player.
 */
#include "game/ships/ai/ShipAISteering.h"

#include "ecs/Entity.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "graphics/TextureCache.h"

#include <cmath>

Vec2f ShipAIView::ToPlayer() const
{
    // Follows both pointers unchecked, so CanChase or an equal test comes first.
    return playerTransform->position - transform->position;
}

ShipAIView ViewOf(Entity& owner)
{
    ShipAIView view;
    view.ship = owner.GetComponent<Ship>();
    view.transform = owner.GetComponent<Transform>();
    view.physics = owner.GetComponent<PhysicsAdvanced>();
    // The target is the one the controller stored at the start of its update; an owner without a
    // controller gets no player.
    if (const EnemyShipController* controller = owner.GetComponent<EnemyShipController>())
        view.player = controller->target;
    if (view.player != nullptr)
        view.playerTransform = view.player->GetComponent<Transform>();
    return view;
}

void ThrustAndTurn(Entity& owner, const ShipAIView& view, Vec2f thrustDirection, float thrustFactor,
                   Vec2f faceDirection, float turnFactor, float dt)
{
    // Needs a non-null ship, which CanSteer establishes.
    view.ship->ApplyThrust(owner, thrustDirection, thrustFactor, false);
    view.ship->TurnToward(owner, faceDirection, turnFactor, dt);
}

void AimTurretsAtPlayer(const ShipAIView& view, float radius, bool mayShoot)
{
    if (view.ship == nullptr || view.transform == nullptr || view.playerTransform == nullptr)
        return;
    const Vec2f d = view.ToPlayer();
    const bool inReach = d.LengthSquared() <= radius * radius;
    // With x as the first argument, angle 0 points along +y and a player straight along +x gives a
    // quarter turn.
    const float angle = std::atan2(d.x, d.y);
    for (auto& [cell, tile] : view.ship->buildings)
    {
        if (tile.turret == nullptr)
            continue;
        // Written on each call, in both directions, so a turret wakes as soon as the player is in
        // reach again; out of reach it keeps its last angle.
        tile.turret->disabled = !(inReach && mayShoot);
        if (inReach && mayShoot)
            tile.turret->rotation = angle;
    }
}

void HoldStill(const ShipAIView& view)
{
    if (view.physics == nullptr)
        return;
    view.physics->velocity = {};
    view.physics->rotationalVelocity = 0.0f;
}

void UseSpriteSheet(Ship& ship, const char* path)
{
    ship.spriteSheet.texture = GetTexture(path, Ship::SpriteSheetColumns, Ship::SpriteSheetRows, true);
}
