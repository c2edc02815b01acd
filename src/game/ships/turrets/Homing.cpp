#include "game/ships/turrets/Homing.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/Ship.h"
#include "physics/TurnController.h"

#include <cmath>

namespace
{
// A shot has no thrusters of its own: it turns with a ship's default rotational thrust.
constexpr float ShotTurnForce = 200.0f; // degrees per second squared
constexpr float DegreesToRadians = 0.017453292f;
constexpr float TurnScale = 0.6f;
constexpr float ThrustScale = 0.5f;
}

void Homing::Init(Entity&)
{
    float nearest = 0.0f;
    for (const Entity* enemy : EntityManager::Get().FindEntities("EnemyShip"))
    {
        const Transform* transform = enemy->GetComponent<Transform>();
        if (transform == nullptr)
            continue;
        const float distance = std::fabs(transform->position.x) + std::fabs(transform->position.y);
        if (!hasTarget || distance < nearest)
        {
            target = transform->position;
            nearest = distance;
            hasTarget = true;
        }
    }
}

void Homing::Update(Entity& owner, float dt)
{
    PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    Transform* transform = owner.GetComponent<Transform>();
    if (physics == nullptr || transform == nullptr)
        return;
    if (!hasTarget)
    {
        physics->acceleration = {};
        return;
    }
    const float factor = turnFactor * TurnScale;
    if (const Ship* ship = owner.GetComponent<Ship>())
        ship->TurnToward(owner, target, factor, dt);
    else
    {
        const float power = ShotTurnForce * DegreesToRadians * factor;
        const float sign = TurnTowardSign(*transform, *physics, target, 0.0f, power, dt);
        if (sign != 0.0f)
            physics->rotationalAcceleration = power * sign;
    }
    physics->acceleration = target * (thrustFactor * ThrustScale);
}

void to_json(Json& j, const Homing&)
{
    j = Json::object();
}

void from_json(const Json&, Homing&)
{
}
