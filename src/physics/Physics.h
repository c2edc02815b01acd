#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// Constant-velocity drift: no drag and no acceleration, so fire-and-forget objects keep
// the velocity they were made with.
class Physics : public ComponentBase<Physics>
{
public:
    Vec2f velocity; // world units per second

    // Adds the Transform it moves when the entity has none.
    void Load(Entity& owner) override;
    void Update(Entity& owner, float dt) override;
};

// Gives the owner a default Transform, with the message, when it has none. Shared by the
// two physics components.
void EnsureTransform(Entity& owner, const char* message);

// {"velocity": [x, y]}; a missing key keeps its value.
void to_json(Json& j, const Physics& physics);
void from_json(const Json& j, Physics& physics);
