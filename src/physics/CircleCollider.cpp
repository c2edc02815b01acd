#include "physics/CircleCollider.h"

#include "ecs/Entity.h"
#include "graphics/TextureCache.h"
#include "physics/CollisionCellSize.h"

#include <algorithm>

Texture* CircleCollider::debugMarker = nullptr;

void CircleCollider::Load(Entity& owner)
{
    const Transform* transform = owner.GetComponent<Transform>();
    const float width = transform != nullptr ? transform->size.x : Transform{}.size.x;
    collisionCellSize = std::max(collisionCellSize, radius * width);
    if (debugMarker == nullptr)
        debugMarker = GetTexture(ColliderMarkerPath, 1, 1, true);
}

void to_json(Json& j, const CircleCollider& collider)
{
    j = Json::object();
    j["offsetPosition"] = collider.offsetPosition;
    j["radius"] = collider.radius;
}

void from_json(const Json& j, CircleCollider& collider)
{
    ReadIfPresent(j, "offsetPosition", collider.offsetPosition);
    ReadIfPresent(j, "radius", collider.radius);
}
