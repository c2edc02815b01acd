#include "physics/CircleCollider.h"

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
