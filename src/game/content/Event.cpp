/*
 * Ties the three members of an event to the JSON keys they are stored under.
 */
#include "game/content/Event.h"

#include "engine/JsonFields.h"

#include <string>

constexpr auto EventFields =
    std::tuple{Field("name", &Event::name), Field("archetypes", &Event::archetypes), Field("weight", &Event::weight)};

QUILLANE_JSON_FROM_FIELDS(Event, EventFields)
