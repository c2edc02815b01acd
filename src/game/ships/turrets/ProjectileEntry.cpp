#include "game/ships/turrets/ProjectileEntry.h"

#include "game/ships/JsonShape.h"

void to_json(Json& j, const ProjectileEntry& entry)
{
    j = Json::object();
    j["name"] = entry.name;
    j["weight"] = entry.weight;
    j["damageMultiplier"] = entry.damageMultiplier;
    j["speedMultiplier"] = entry.speedMultiplier;
    j["lifeTimeMultiplier"] = entry.lifeTimeMultiplier;
}

void from_json(const Json& j, ProjectileEntry& entry)
{
    if (j.is_string())
    {
        entry = ProjectileEntry{j.get<std::string>()};
        return;
    }
    RequireObject(j);
    ReadIfPresent(j, "name", entry.name);
    ReadIfPresent(j, "weight", entry.weight);
    ReadIfPresent(j, "damageMultiplier", entry.damageMultiplier);
    ReadIfPresent(j, "speedMultiplier", entry.speedMultiplier);
    ReadIfPresent(j, "lifeTimeMultiplier", entry.lifeTimeMultiplier);
}
