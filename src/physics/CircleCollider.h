#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// A circle the projectile pass tests for hits.
class CircleCollider : public ComponentBase<CircleCollider>
{
public:
    // Relative to the owner's width: the world radius is radius × size.x × 0.5, so 1 gives
    // a circle as wide as the entity.
    float radius = 0.0f;
    Vec2f offsetPosition;

    // Grows the broad-phase cell to this collider's diameter.
    void Load(Entity& owner) override;
};

// {"offsetPosition": [x, y], "radius": number}; missing keys keep their value.
void to_json(Json& j, const CircleCollider& collider);
void from_json(const Json& j, CircleCollider& collider);
