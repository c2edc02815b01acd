#pragma once

#include "engine/ISystem.h"

// Countdown timers with callbacks.
class TimerSystem : public ISystem
{
public:
    static TimerSystem& Get();

private:
    TimerSystem() = default;
};
