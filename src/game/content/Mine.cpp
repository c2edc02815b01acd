#include "game/content/Mine.h"

void to_json(Json& j, const Mine& mine)
{
    j = Json::object();
    j["triggerRadius"] = mine.triggerRadius;
    j["timer"] = mine.timer;
    j["damage"] = mine.damage;
    j["explosionRadius"] = mine.explosionRadius;
}

void from_json(const Json& j, Mine& mine)
{
    ReadIfPresent(j, "triggerRadius", mine.triggerRadius);
    ReadIfPresent(j, "timer", mine.timer);
    ReadIfPresent(j, "damage", mine.damage);
    ReadIfPresent(j, "explosionRadius", mine.explosionRadius);
}
