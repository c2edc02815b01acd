/*
 * Writes and reads an Event as a JSON object through one field table, so both directions share the
 * same keys.
 */
#include "game/content/Event.h"

#include "engine/JsonFields.h"

#include <string>

namespace
{
constexpr auto EventFields =
    std::tuple{Field("name", &Event::name), Field("archetypes", &Event::archetypes), Field("weight", &Event::weight)};
}

void to_json(Json& j, const Event& event)
{
    WriteFields(j, event, EventFields);
}

void from_json(const Json& j, Event& event)
{
    ReadFields(j, event, EventFields);
}
