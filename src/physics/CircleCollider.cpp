/*
 * Grows the shared broad-phase cell as colliders load, and maps the collider's fields to JSON.
 */
#include "physics/CircleCollider.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "physics/CollisionCellSize.h"

#include <algorithm>

void CircleCollider::Load(Entity& owner)
{
    const Transform* transform = owner.GetComponent<Transform>();
    const float width = transform != nullptr ? transform->size.x : Transform{}.size.x;
    // The world radius is half of this product, so this is the diameter: radius 0.5 on width 40
    // needs 20.
    collisionCellSize = std::max(collisionCellSize, radius * width);
}

constexpr auto CircleColliderFields =
    std::tuple{Field("offsetPosition", &CircleCollider::offsetPosition), Field("radius", &CircleCollider::radius)};

QUILLANE_JSON_FROM_FIELDS(CircleCollider, CircleColliderFields)
