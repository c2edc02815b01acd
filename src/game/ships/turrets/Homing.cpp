/*
 * Steers a shot at one fixed world point. The first update picks that point from the shooter's
 * side, and later updates only turn toward it and thrust, so neither the shooter nor the target
 * entity is looked at again. The steering writes accelerations into PhysicsAdvanced; an entity
 * without that component or a Transform is left alone.
 */
#include "game/ships/turrets/Homing.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/turrets/Projectile.h"
#include "physics/Rotation.h"
#include "physics/TurnController.h"

#include <optional>

namespace
{
// A shot has no thrusters of its own: it turns with a ship's default rotational thrust.
constexpr float ShotTurnForce = 200.0f; // degrees per second squared
constexpr float TurnScale = 0.6f;

bool Alive(const Entity& ship)
{
    // An entity with no Ship component counts as alive until it is marked destroyed.
    const Ship* hull = ship.GetComponent<Ship>();
    return !ship.isDestroyed && (hull == nullptr || !hull->destroyed);
}

// Where the ship nearest to from, among those hostile to the shooter, is now.
std::optional<Vec2f> HostileShipPosition(const Entity* shooter, Vec2f from)
{
    const EntityManager& entities = EntityManager::Get();
    // A null shooter counts as hostile to the player, so such a shot aims at the player's ship.
    const bool playersShot = shooter != nullptr && shooter->GetComponent<PlayerShipController>() != nullptr;
    if (!playersShot)
    {
        const Entity* player = entities.GetPlayerShip();
        const Transform* at = player != nullptr ? player->GetComponent<Transform>() : nullptr;
        return at != nullptr ? std::optional(at->position) : std::nullopt;
    }
    // Enemies are known by their controller, not their name: a pair that flies together is
    // named for the pairing.
    std::optional<Vec2f> nearest;
    entities.ForEachEntity(
        [&](const Entity& enemy)
        {
            const Transform* at = enemy.GetComponent<Transform>();
            if (at == nullptr || enemy.GetComponent<EnemyShipController>() == nullptr || !Alive(enemy))
                return;
            // Squared lengths order the same way as lengths, so no root is needed. On a tie the
            // enemy visited first stays.
            if (!nearest || (at->position - from).LengthSquared() < (*nearest - from).LengthSquared())
                nearest = at->position;
        });
    return nearest;
}
}

void Homing::Init(Entity&)
{
    hasTarget = false;
    targetChosen = false;
}

void Homing::Update(Entity& owner, float dt)
{
    PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    Transform* transform = owner.GetComponent<Transform>();
    if (physics == nullptr || transform == nullptr)
        return;
    if (!targetChosen)
    {
        // Set before the search, so a search that finds nothing is not repeated: the shot then
        // coasts for the rest of its flight, even if an enemy appears later.
        targetChosen = true;
        const Projectile* shot = owner.GetComponent<Projectile>();
        if (const auto found = HostileShipPosition(shot != nullptr ? shot->owner : nullptr, transform->position))
        {
            target = *found;
            hasTarget = true;
        }
    }
    if (!hasTarget)
    {
        // Clears any thrust left in the component; the velocity is not touched, so the shot keeps
        // moving.
        physics->acceleration = {};
        return;
    }
    const Vec2f toTarget = target - transform->position;
    // With the default turnFactor this is 1.0472 * 0.6, about 0.628. For a shot without a Ship,
    // power below becomes 200 degrees, or 3.49 radians, times 0.628: about 2.19 radians per second
    // squared.
    const float factor = turnFactor * TurnScale;
    if (const Ship* ship = owner.GetComponent<Ship>())
        ship->TurnToward(owner, toTarget, factor, dt);
    else
    {
        const float power = ShotTurnForce * DegreesToRadians * factor;
        const float sign = TurnTowardSign(*transform, *physics, toTarget, 0.0f, power, dt);
        // A sign of zero writes nothing, leaving the rotational acceleration as it stood.
        if (sign != 0.0f)
            physics->rotationalAcceleration = power * sign;
    }
    // Thrust follows the present facing, not the direction to the target, so a shot still turning
    // flies a curve.
    physics->acceleration = Facing(transform->rotation) * (thrustFactor * ThrustRate);
}

void to_json(Json& j, const Homing&)
{
    j = Json::object();
}

void from_json(const Json&, Homing&)
{
}
