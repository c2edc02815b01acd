/*
 * Converts a timeline to and from its JSON object through one field table, so reading and writing
 * share the same keys; the timers and groups convert through their own functions.
 */
#include "game/content/Timeline.h"

#include "engine/JsonFields.h"

#include <string>

namespace
{
constexpr auto TimelineFields =
    std::tuple{Field("alwaysSpawn", &Timeline::alwaysSpawn), Field("timeBefore", &Timeline::timeBefore),
               Field("timeBetween", &Timeline::timeBetween), Field("groups", &Timeline::groups)};
}

void to_json(Json& j, const Timeline& timeline)
{
    WriteFields(j, timeline, TimelineFields);
}

void from_json(const Json& j, Timeline& timeline)
{
    ReadFields(j, timeline, TimelineFields);
}
