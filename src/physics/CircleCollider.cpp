#include "physics/CircleCollider.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "physics/CollisionCellSize.h"

#include <algorithm>

void CircleCollider::Load(Entity& owner)
{
    const Transform* transform = owner.GetComponent<Transform>();
    const float width = transform != nullptr ? transform->size.x : Transform{}.size.x;
    collisionCellSize = std::max(collisionCellSize, radius * width);
}

namespace
{
constexpr auto CircleColliderFields =
    std::tuple{Field("offsetPosition", &CircleCollider::offsetPosition), Field("radius", &CircleCollider::radius)};
}

void to_json(Json& j, const CircleCollider& collider)
{
    WriteFields(j, collider, CircleColliderFields);
}

void from_json(const Json& j, CircleCollider& collider)
{
    ReadFields(j, collider, CircleColliderFields);
}
