/*
 * Checks how elapsed time becomes the frame time, and how a pause request reaches it through the
 * shared globals once the clock is updated.
 */
#include "engine/FrameState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(FrameState, FrameTimeIsWholeMicrosecondsClampedToATenth)
{
    struct Case
    {
        long long nanoseconds;
        float seconds;
    };
    // 16,666,999 ns is cut to 16,666 whole microseconds, and 999 ns to none. A quarter of a second
    // is capped at 0.1.
    for (const Case& c :
         {Case{16'666'999, 0.016666f}, Case{999, 0.0f}, Case{250'000'000, 0.1f}, Case{100'000'000, 0.1f}})
        EXPECT_FLOAT_EQ(FrameSecondsFromNanoseconds(c.nanoseconds), c.seconds) << c.nanoseconds;
}

TEST(FrameState, PauseTakesEffectAtTheNextClockUpdateAndFreezesOnlyDeltaTime)
{
    ResetFrameClock();
    pauseRequested = true;
    EXPECT_FALSE(paused) << "a request mid-frame must not pause the current frame";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    UpdateFrameTime();
    EXPECT_TRUE(paused);
    EXPECT_EQ(deltaTime, 0.0f);
    // The sleep lasts at least 5 ms, so the time measured must exceed 4 ms even while the game's
    // own time stands still.
    EXPECT_GT(unpausedDeltaTime, 0.004f);

    pauseRequested = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    UpdateFrameTime();
    EXPECT_FALSE(paused);
    EXPECT_EQ(deltaTime, unpausedDeltaTime);
}
