#pragma once

#include "engine/Json.h"
#include "game/content/Difficulty.h"
#include "game/content/Event.h"

#include <vector>

// The events that may happen at one weighted level and difficulty. Level -1 and
// difficulty None match any.
struct EventGroup
{
    std::vector<Event> eventData;
    int level = -1;
    Difficulty difficulty = Difficulty::None;

    bool operator==(const EventGroup&) const = default;
};

void to_json(Json& j, const EventGroup& group);
// Keys missing from the object keep the group's values.
void from_json(const Json& j, EventGroup& group);
