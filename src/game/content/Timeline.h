#pragma once

#include "engine/Json.h"
#include "game/content/EventGroup.h"
#include "game/content/TimelineTimer.h"

#include <vector>

// When a run's content arrives: a first wait, then a firing at every interval, each
// picking the first matching group in list order. A fresh timeline is also what every key
// missing from a timeline in the file reads as.
struct Timeline
{
    bool alwaysSpawn = false; // fall back to the last group when none matches
    TimelineTimer timeBefore{TimelineTimer::State::Stop, 3.0f, 3.0f};
    TimelineTimer timeBetween{TimelineTimer::State::Stop, 50.0f, 50.0f};
    std::vector<EventGroup> groups; // in priority order

    bool operator==(const Timeline&) const = default;
};

void to_json(Json& j, const Timeline& timeline);
// Keys missing from the object, and from its timers, keep the timeline's values.
void from_json(const Json& j, Timeline& timeline);
