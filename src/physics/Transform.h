#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// Where an object is, how large, and which way it faces (radians, clockwise on screen;
// rotation 0 faces +y).
class Transform : public ComponentBase<Transform>
{
public:
    Vec2f position;
    Vec2f size{1.0f, 1.0f};
    float rotation = 0.0f;
};

// {"pos": [x, y], "size": [x, y], "rotation": degrees}; missing keys keep their value.
void to_json(Json& j, const Transform& t);
void from_json(const Json& j, Transform& t);
