#include "engine/timer/TimerSystem.h"

TimerSystem& TimerSystem::Get()
{
    static TimerSystem instance;
    return instance;
}
