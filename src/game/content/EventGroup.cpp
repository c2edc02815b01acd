/*
 * Converts an EventGroup to and from JSON through one table of keys and members, so an entry added
 * there is both written and read.
 */
#include "game/content/EventGroup.h"

#include "engine/JsonFields.h"

#include <string>

namespace
{
constexpr auto EventGroupFields =
    std::tuple{Field("eventData", &EventGroup::eventData), Field("level", &EventGroup::level),
               Field("difficulty", &EventGroup::difficulty)};
}

void to_json(Json& j, const EventGroup& group)
{
    WriteFields(j, group, EventGroupFields);
}

void from_json(const Json& j, EventGroup& group)
{
    ReadFields(j, group, EventGroupFields);
}
