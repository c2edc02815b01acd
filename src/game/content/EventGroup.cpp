#include "game/content/EventGroup.h"

void to_json(Json& j, const EventGroup& group)
{
    j = Json::object();
    j["eventData"] = group.eventData;
    j["level"] = group.level;
    j["difficulty"] = group.difficulty;
}

void from_json(const Json& j, EventGroup& group)
{
    ReadIfPresent(j, "eventData", group.eventData);
    ReadIfPresent(j, "level", group.level);
    ReadIfPresent(j, "difficulty", group.difficulty);
}
