/*
 * Converts timers to and from JSON, with the state stored as a word found through one name table.
 */
#include "game/content/TimelineTimer.h"

#include "engine/JsonFields.h"

#include <array>
#include <string>
#include <utility>

namespace
{
// A state without a row here would be saved as "Stop".
constexpr std::array<std::pair<TimelineTimer::State, const char*>, 3> StateNames = {{
    {TimelineTimer::State::Running, "Running"},
    {TimelineTimer::State::Paused, "Paused"},
    {TimelineTimer::State::Stop, "Stop"},
}};
}

void to_json(Json& j, const TimelineTimer::State& state)
{
    for (const auto& [value, name] : StateNames)
        if (value == state)
        {
            j = name;
            return;
        }
    // Reached only by a value that has no row in the table.
    j = "Stop";
}

void from_json(const Json& j, TimelineTimer::State& state)
{
    const std::string text = j.get<std::string>();
    // Set before the search, so a text that matches no row leaves this value.
    state = TimelineTimer::State::Stop;
    for (const auto& [value, name] : StateNames)
        if (text == name)
            state = value;
}

constexpr auto TimelineTimerFields =
    std::tuple{Field("timerState", &TimelineTimer::timerState), Field("duration", &TimelineTimer::duration),
               Field("currentTime", &TimelineTimer::currentTime)};

QUILLANE_JSON_FROM_FIELDS(TimelineTimer, TimelineTimerFields)
