/*
 * Drives the timer system by hand to pin its countdown rules: a timer is created stopped, loses
 * time only after a start, and calls back in the update that takes it past zero. Four of the five
 * tests restart the singleton and then call Update themselves with chosen step lengths, so the
 * remaining time can be worked out exactly. The pause test runs the game's own frames instead,
 * because there it is the engine that decides whether timers advance. Callbacks report through
 * local counters captured by reference.
 */
#include "engine/timer/TimerSystem.h"

#include "engine/FrameState.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace
{
// The timer system is a process-wide singleton; every test starts it afresh.
TimerSystem& FreshTimers()
{
    TimerSystem& timers = TimerSystem::Get();
    // Exit goes before Init so that ids begin anew; the first test relies on this when it expects
    // its first id to be exactly 2.
    timers.Exit();
    timers.Init();
    return timers;
}
}

TEST(TimerSystem, RunsOutInTheThirdUpdateAndCallsBackOnlyThen)
{
    TimerSystem& timers = FreshTimers();
    int calls = 0;
    const int id = timers.CreateTimer(1.0f, [&] { ++calls; });
    EXPECT_EQ(id, 2) << "ids start after 1";
    timers.StartTimer(id);

    // Each update takes 0.4 off 1.0. The remaining time is not clamped at zero, and the callback
    // belongs to the third update, the first one to cross it.
    const float expected[] = {0.6f, 0.2f, -0.2f};
    for (int update = 0; update < 3; ++update)
    {
        timers.Update(0.4f);
        EXPECT_NEAR(timers.FindTimer(id)->currentTime, expected[update], 1e-5f);
        EXPECT_EQ(calls, update == 2 ? 1 : 0) << "update " << update + 1;
    }
    EXPECT_EQ(timers.FindTimer(id)->timerState, Timer::State::Stop);

    // Started again it counts down again, but its callback is spent.
    timers.StartTimer(id);
    EXPECT_FLOAT_EQ(timers.FindTimer(id)->currentTime, 1.0f);
    for (int update = 0; update < 3; ++update)
        timers.Update(0.4f);
    EXPECT_EQ(timers.FindTimer(id)->timerState, Timer::State::Stop);
    EXPECT_EQ(calls, 1);
}

TEST(TimerSystem, StartStopAndUnknownIds)
{
    TimerSystem& timers = FreshTimers();
    int calls = 0;
    const int stopped = timers.CreateTimer(1.0f, [&] { ++calls; });
    const int restarted = timers.CreateTimer(1.0f, [&] { ++calls; });
    EXPECT_EQ(timers.FindTimer(stopped)->timerState, Timer::State::Stop) << "a new timer waits for Start";
    // Five times the timers' length: had either been counting without a start, it would call back
    // here.
    timers.Update(5.0f);
    EXPECT_EQ(calls, 0);

    timers.StartTimer(stopped);
    timers.StartTimer(restarted);
    timers.Update(0.9f);
    timers.StartTimer(restarted); // already running: not reset
    EXPECT_NEAR(timers.FindTimer(restarted)->currentTime, 0.1f, 1e-5f);

    timers.StopTimer(stopped); // with 0.1 s left: never calls back
    // The first of these updates takes the running timer from 0.1 to below zero; the second shows
    // that it does not fire again.
    timers.Update(1.0f);
    timers.Update(1.0f);
    EXPECT_EQ(calls, 1) << "only the timer left running called back";

    // Starting or stopping an id that was never handed out must have no effect, and looking it up
    // gives null.
    timers.StartTimer(12345);
    timers.StopTimer(12345);
    EXPECT_EQ(timers.FindTimer(12345), nullptr);
}

TEST(TimerSystem, ACallbackMayStartNewTimers)
{
    TimerSystem& timers = FreshTimers();
    int chained = 0;
    const int first = timers.CreateTimer(0.1f,
                                         [&]
                                         {
                                             // Enough new timers to make the map grow while the update walks it.
                                             for (int i = 0; i < 64; ++i)
                                                 timers.StartTimer(timers.CreateTimer(0.1f, [&] { ++chained; }));
                                         });
    timers.StartTimer(first);
    // 0.2 s is longer than the new timers' 0.1 s, so counting them in the update that created them
    // would already show in chained.
    timers.Update(0.2f);
    EXPECT_EQ(chained, 0) << "new timers start counting on the next update";
    timers.Update(0.2f);
    EXPECT_EQ(chained, 64);
}

TEST(TimerSystem, StandsStillWhileTheGameIsPaused)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    TimerSystem& timers = TimerSystem::Get();
    bool called = false;
    const int id = timers.CreateTimer(0.5f, [&] { called = true; });
    timers.StartTimer(id);

    pauseRequested = true;
    game.StepFrames(20);
    EXPECT_FLOAT_EQ(timers.FindTimer(id)->currentTime, 0.5f);

    pauseRequested = false;
    // The test does not set the frame length, so it steps until the callback comes; the cap of 500
    // frames makes a timer that never resumes fail the test instead of hanging it.
    for (int frame = 0; frame < 500 && !called; ++frame)
        game.StepFrames(1);
    EXPECT_TRUE(called);
}

TEST(TimerSystem, ATimerStoppedOrRestartedByAnotherCallbackInTheSameUpdateNeverCallsBack)
{
    for (const bool restart : {false, true})
    {
        TimerSystem& timers = FreshTimers();
        int calls = 0;
        // Declared ahead of the callbacks and captured by reference, because the first callback
        // needs the id of a timer that is created after it.
        int a = 0, b = 0;
        const auto actOn = [&](int other)
        {
            ++calls;
            if (restart)
                timers.StartTimer(other);
            else
                timers.StopTimer(other);
        };
        // Both run out in the same update, and whichever calls back first acts on the other.
        a = timers.CreateTimer(0.5f, [&] { actOn(b); });
        b = timers.CreateTimer(0.5f, [&] { actOn(a); });
        timers.StartTimer(a);
        timers.StartTimer(b);
        timers.Update(1.0f);
        EXPECT_EQ(calls, 1) << (restart ? "restarted" : "stopped");
        // Long enough for a restarted 0.5 s timer to run out once more; even then it stays silent.
        timers.Update(1.0f);
        EXPECT_EQ(calls, 1) << (restart ? "restarted" : "stopped") << ": a callback runs at most once";
    }
}
