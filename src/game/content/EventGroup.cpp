/*
 * Ties a group's events, level and difficulty to JSON keys, the difficulty being stored by name.
 */
#include "game/content/EventGroup.h"

#include "engine/JsonFields.h"

#include <string>

constexpr auto EventGroupFields =
    std::tuple{Field("eventData", &EventGroup::eventData), Field("level", &EventGroup::level),
               Field("difficulty", &EventGroup::difficulty)};

QUILLANE_JSON_FROM_FIELDS(EventGroup, EventGroupFields)
