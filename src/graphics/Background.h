#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Layered, parallax and procedural backdrops.
class Background : public ComponentBase<Background>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Background&)
{
    j = Json::object();
}
inline void from_json(const Json&, Background&) {}
