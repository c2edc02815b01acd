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
    DropPendingCallback(id);
}

void TimerSystem::StopTimer(int id)
{
    if (const auto it = timers.find(id); it != timers.end())
    {
        it->second->timerState = Timer::State::Stop;
        DropPendingCallback(id);
    }
}

void TimerSystem::DropPendingCallback(int id)
{
    for (Due& pending : due)
        if (pending.id == id)
            pending.call = nullptr;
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
            due.push_back({id, std::move(callback->second)});
            callbacks.erase(callback);
        }
    }
    // Called after the walk: a callback may create or start timers, and a new timer must
    // not rehash the map under the loop above. A callback that stops or restarts another
    // timer due in this same update cancels that timer's call. By index: a callback may
    // create timers but never adds to this list.
    for (std::size_t i = 0; i < due.size(); ++i)
        if (due[i].call)
        {
            const std::function<void()> call = std::move(due[i].call);
            due[i].call = nullptr;
            call();
        }
    due.clear();
}

void TimerSystem::Exit()
{
    timers.clear();
    callbacks.clear();
}
