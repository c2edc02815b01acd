#include "game/content/HazardField.h"

void to_json(Json& j, const HazardField& field)
{
    j = Json::object();
    j["projectileDensity"] = field.density;
    j["speed"] = field.speed;
    j["spawner"] = field.turret;
}

void from_json(const Json& j, HazardField& field)
{
    ReadIfPresent(j, "projectileDensity", field.density);
    ReadIfPresent(j, "speed", field.speed);
    if (const auto spawner = j.find("spawner"); spawner != j.end())
        from_json(*spawner, field.turret);
}
