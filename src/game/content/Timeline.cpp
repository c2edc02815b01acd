#include "game/content/Timeline.h"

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
    ReadIfPresent(j, "alwaysSpawn", timeline.alwaysSpawn);
    if (const auto it = j.find("timeBefore"); it != j.end())
        from_json(*it, timeline.timeBefore);
    if (const auto it = j.find("timeBetween"); it != j.end())
        from_json(*it, timeline.timeBetween);
    ReadIfPresent(j, "groups", timeline.groups);
}
