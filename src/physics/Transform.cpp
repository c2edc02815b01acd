#include "physics/Transform.h"

void to_json(Json& j, const Transform& t)
{
    j = Json::object();
    j["pos"] = t.position;
    j["size"] = t.size;
    j["rotation"] = AngleToJson(t.rotation);
}

void from_json(const Json& j, Transform& t)
{
    ReadIfPresent(j, "pos", t.position);
    ReadIfPresent(j, "size", t.size);
    ReadAngleIfPresent(j, "rotation", t.rotation);
}
