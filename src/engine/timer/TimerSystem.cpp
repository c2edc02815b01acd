#include "engine/timer/TimerSystem.h"

#include <utility>

TimerSystem& TimerSystem::Get()
{
    static TimerSystem instance;
    return instance;
}

void TimerSystem::Init()
{
    nextTimerId = 1;
}

int TimerSystem::CreateTimer(float duration, std::function<void()> callback)
{
    const int id = ++nextTimerId;
    timers[id] = std::make_unique<Timer>(Timer{Timer::State::Stop, duration, duration});
    callbacks[id] = std::move(callback);
    return id;
}

void TimerSystem::StartTimer(int id)
{
    const auto it = timers.find(id);
    if (it == timers.end() || it->second->timerState == Timer::State::Running)
        return;
    Timer& timer = *it->second;
    if (timer.timerState == Timer::State::Stop)
        timer.currentTime = timer.duration;
    timer.timerState = Timer::State::Running;
}

void TimerSystem::StopTimer(int id)
{
    if (const auto it = timers.find(id); it != timers.end())
        it->second->timerState = Timer::State::Stop;
}

const Timer* TimerSystem::FindTimer(int id) const
{
    const auto it = timers.find(id);
    return it == timers.end() ? nullptr : it->second.get();
}

void TimerSystem::Update(float dt)
{
    for (auto& [id, timer] : timers)
    {
        if (timer->timerState != Timer::State::Running)
            continue;
        timer->currentTime -= dt;
        if (timer->currentTime > 0.0f)
            continue;
        timer->timerState = Timer::State::Stop;
        if (const auto callback = callbacks.find(id); callback != callbacks.end())
        {
            due.push_back(std::move(callback->second));
            callbacks.erase(callback);
        }
    }
    // Called after the walk: a callback may create or start timers, and a new timer must
    // not rehash the map under the loop above.
    for (std::function<void()>& call : due)
        call();
    due.clear();
}

void TimerSystem::Exit()
{
    timers.clear();
    callbacks.clear();
}
