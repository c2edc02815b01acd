#pragma once

#include "engine/ISystem.h"
#include "engine/timer/Timer.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// Countdown timers with one-shot callbacks. Timers count the paused-aware frame time, so
// they stand still while the game is paused.
class TimerSystem : public ISystem
{
public:
    static TimerSystem& Get();

    void Init() override;
    // Counts every running timer down; one that runs out stops and calls its callback, at
    // most once in its life: a restarted timer counts again but calls nothing.
    void Update(float dt) override;
    void Exit() override;

    // A stopped timer of the given length; the id is the handle for Start and Stop.
    int CreateTimer(float duration, std::function<void()> callback);
    // A stopped timer restarts from its full length; a paused one resumes; a running one
    // is left alone. Unknown ids do nothing, here and in StopTimer.
    void StartTimer(int id);
    // Stops without calling back, also when the timer ran out earlier in the same update
    // and its callback has not run yet.
    void StopTimer(int id);

    const Timer* FindTimer(int id) const;

    std::unordered_map<int, std::unique_ptr<Timer>> timers;
    std::unordered_map<int, std::function<void()>> callbacks;
    int nextTimerId = 0; // the last id handed out

private:
    TimerSystem() = default;
    void DropPendingCallback(int id);

    struct Due
    {
        int id;
        std::function<void()> call; // emptied when the call is dropped
    };
    std::vector<Due> due; // the callbacks of one update, reused
};
