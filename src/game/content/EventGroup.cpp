#include "game/content/EventGroup.h"

#include <string>

void to_json(Json& j, const EventGroup& group)
{
    j = Json::object();
    j["eventData"] = group.eventData;
    j["level"] = group.level;
    j["difficulty"] = group.difficulty;
}

void from_json(const Json& j, EventGroup& group)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "eventData", group.eventData);
    ReadIfPresent(j, "level", group.level);
    ReadIfPresent(j, "difficulty", group.difficulty);
}
