#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Developer-tools component; its editor behaviour belongs to the developer tools.
class DebugComponent : public ComponentBase<DebugComponent>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const DebugComponent&)
{
    j = Json::object();
}
inline void from_json(const Json&, DebugComponent&) {}
