#include "game/content/Timeline.h"

#include <string>

void to_json(Json& j, const Timeline& timeline)
{
    j = Json::object();
    j["alwaysSpawn"] = timeline.alwaysSpawn;
    j["timeBefore"] = timeline.timeBefore;
    j["timeBetween"] = timeline.timeBetween;
    j["groups"] = timeline.groups;
}

void from_json(const Json& j, Timeline& timeline)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "alwaysSpawn", timeline.alwaysSpawn);
    if (const auto it = j.find("timeBefore"); it != j.end())
        from_json(*it, timeline.timeBefore);
    if (const auto it = j.find("timeBetween"); it != j.end())
        from_json(*it, timeline.timeBetween);
    ReadIfPresent(j, "groups", timeline.groups);
}
