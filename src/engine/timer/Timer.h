#pragma once

// A countdown owned by the timer system.
struct Timer
{
    enum class State : int
    {
        Running = 0,
        Paused = 1, // holds its time; nothing in the game pauses a timer yet
        Stop = 2,
    };

    State timerState = State::Stop;
    float duration = 0.0f;    // seconds
    float currentTime = 0.0f; // seconds left while running
};
