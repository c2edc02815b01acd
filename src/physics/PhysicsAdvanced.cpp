#include "physics/PhysicsAdvanced.h"

#include "ecs/Entity.h"
#include "game/economy/GeneralBalancing.h"
#include "physics/Physics.h"

#include <cmath>

void PhysicsAdvanced::Load(Entity& owner)
{
    EnsureTransform(owner, "There should be a Transform if there is a PhysicsAdvanced");
}

void PhysicsAdvanced::Update(Entity& owner, float dt)
{
    Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    const float drag = dragCoefficient;
    transform->position += velocity * dt;
    transform->rotation += rotationalVelocity * dt;
    velocity += (acceleration - velocity * drag) * dt;
    rotationalVelocity += dt * (rotationalAcceleration - drag * rotationalVelocity);
    // A position poisoned upstream (a division by zero, say) would otherwise spread to
    // everything that reads it; the body starts over at the origin instead.
    if (!std::isfinite(transform->position.x) || !std::isfinite(transform->position.y))
        transform->position = {};
}

void to_json(Json& j, const PhysicsAdvanced& physics)
{
    j = Json::object();
    j["velocity"] = physics.velocity;
    j["acceleration"] = physics.acceleration;
    j["rotationalVelocity"] = AngleToJson(physics.rotationalVelocity);
    j["rotationalAcceleration"] = AngleToJson(physics.rotationalAcceleration);
}

void from_json(const Json& j, PhysicsAdvanced& physics)
{
    ReadIfPresent(j, "velocity", physics.velocity);
    ReadIfPresent(j, "acceleration", physics.acceleration);
    ReadAngleIfPresent(j, "rotationalVelocity", physics.rotationalVelocity);
    ReadAngleIfPresent(j, "rotationalAcceleration", physics.rotationalAcceleration);
}
