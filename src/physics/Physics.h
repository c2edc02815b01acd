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
};

// {"velocity": [x, y]}; a missing key keeps its value.
void to_json(Json& j, const Physics& physics);
void from_json(const Json& j, Physics& physics);
