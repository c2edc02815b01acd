/*
 * Moves an entity's Transform at constant velocity and supplies the Transform check that
 * PhysicsAdvanced shares.
 */
#include "physics/Physics.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "engine/Trace.h"

void EnsureTransform(Entity& owner, const char* message)
{
    // An existing Transform is left untouched, so loading keeps the entity's placement.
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
    // A Transform removed after Load just stops the motion.
    if (Transform* transform = owner.GetComponent<Transform>())
        transform->position += velocity * dt;
}

constexpr auto PhysicsFields = std::tuple{Field("velocity", &Physics::velocity)};

QUILLANE_JSON_FROM_FIELDS(Physics, PhysicsFields)
