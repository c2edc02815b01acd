#include "game/content/TimelineTimer.h"

#include <array>
#include <string>
#include <utility>

namespace
{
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
    j = "Stop";
}

void from_json(const Json& j, TimelineTimer::State& state)
{
    const std::string text = j.get<std::string>();
    state = TimelineTimer::State::Stop;
    for (const auto& [value, name] : StateNames)
        if (text == name)
            state = value;
}

void to_json(Json& j, const TimelineTimer& timer)
{
    j = Json::object();
    j["timerState"] = timer.timerState;
    j["duration"] = timer.duration;
    j["currentTime"] = timer.currentTime;
}

void from_json(const Json& j, TimelineTimer& timer)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "timerState", timer.timerState);
    ReadIfPresent(j, "duration", timer.duration);
    ReadIfPresent(j, "currentTime", timer.currentTime);
}
