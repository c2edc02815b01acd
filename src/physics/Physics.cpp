/*
 * Moves an entity in a straight line by adding velocity times the frame time to its Transform, and
 * keeps that velocity in JSON.
 */
#include "physics/Physics.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "engine/Trace.h"

void EnsureTransform(Entity& owner, const char* message)
{
    // An existing Transform is left untouched, so calling this again changes nothing and traces
    // nothing.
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

namespace
{
constexpr auto PhysicsFields = std::tuple{Field("velocity", &Physics::velocity)};
}

void to_json(Json& j, const Physics& physics)
{
    WriteFields(j, physics, PhysicsFields);
}

void from_json(const Json& j, Physics& physics)
{
    ReadFields(j, physics, PhysicsFields);
}
