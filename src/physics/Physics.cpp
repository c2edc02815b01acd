#include "physics/Physics.h"

#include "ecs/Entity.h"
#include "engine/Trace.h"

void EnsureTransform(Entity& owner, const char* message)
{
    if (owner.GetComponent<Transform>() != nullptr)
        return;
    Trace(message);
    owner.AddComponent(Transform{});
}

void Physics::Load(Entity& owner)
{
    EnsureTransform(owner, "There should be a Transform if there is a Physics");
}

void Physics::Update(Entity& owner, float dt)
{
    if (Transform* transform = owner.GetComponent<Transform>())
        transform->position += velocity * dt;
}

void to_json(Json& j, const Physics& physics)
{
    j = Json::object();
    j["velocity"] = physics.velocity;
}

void from_json(const Json& j, Physics& physics)
{
    ReadIfPresent(j, "velocity", physics.velocity);
}
