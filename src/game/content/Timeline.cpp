/*
 * Saves and loads a Timeline through one field table, so both directions use the same four keys.
 */
#include "game/content/Timeline.h"

#include "engine/JsonFields.h"

#include <string>

constexpr auto TimelineFields =
    std::tuple{Field("alwaysSpawn", &Timeline::alwaysSpawn), Field("timeBefore", &Timeline::timeBefore),
               Field("timeBetween", &Timeline::timeBetween), Field("groups", &Timeline::groups)};

QUILLANE_JSON_FROM_FIELDS(Timeline, TimelineFields)
