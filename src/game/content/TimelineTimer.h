#pragma once

#include "engine/Json.h"

// The countdown a timeline waits on: the same record the timer system keeps, held by value
// here because a timeline is read from a file and reset in place at the start of a run.
struct TimelineTimer
{
    // A paused timer keeps its time; a stopped one starts again from its full length.
    enum class State : int
    {
        Running = 0,
        Paused = 1,
        Stop = 2,
    };

    State timerState = State::Stop;
    float duration = 0.0f;    // seconds
    float currentTime = 0.0f; // seconds left while running

    bool operator==(const TimelineTimer&) const = default;
};

// The state is written as "Running", "Paused" or "Stop"; a text that is none of them reads
// as "Stop", the state of a timer nobody has started.
void to_json(Json& j, const TimelineTimer::State& state);
void from_json(const Json& j, TimelineTimer::State& state);

void to_json(Json& j, const TimelineTimer& timer);
// Keys missing from the object keep the timer's values.
void from_json(const Json& j, TimelineTimer& timer);
