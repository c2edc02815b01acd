#include "physics/Physics.h"

void to_json(Json& j, const Physics& physics)
{
    j = Json::object();
    j["velocity"] = physics.velocity;
}

void from_json(const Json& j, Physics& physics)
{
    ReadIfPresent(j, "velocity", physics.velocity);
}
