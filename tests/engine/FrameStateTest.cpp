/*
 * Checks how the frame clock turns elapsed time into seconds and how requests to pause reach it. A
 * request only sets pauseRequested; paused and deltaTime change when UpdateFrameTime next runs.
 * Several requesters share that one flag, and the clock and the requests are global, so the tests
 * reset them before relying on them.
 */
#include "engine/FrameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

TEST(FrameState, FrameTimeIsWholeMicrosecondsClampedToATenth)
{
    struct Case
    {
        long long nanoseconds;
        float seconds;
    };
    // 16'666'999 ns holds 16666 whole microseconds, so the last 999 ns are dropped and the result
    // is 0.016666 s; 999 ns alone gives zero. 250 ms is cut to 0.1 s, while 100 ms sits exactly on
    // the limit.
    for (const Case& c :
         {Case{16'666'999, 0.016666f}, Case{999, 0.0f}, Case{250'000'000, 0.1f}, Case{100'000'000, 0.1f}})
        EXPECT_FLOAT_EQ(FrameSecondsFromNanoseconds(c.nanoseconds), c.seconds) << c.nanoseconds;
}

TEST(FrameState, PauseTakesEffectAtTheNextClockUpdateAndFreezesOnlyDeltaTime)
{
    ResetFrameClock();
    pauseRequested = true;
    EXPECT_FALSE(paused) << "a request mid-frame must not pause the current frame";
    // The sleep puts a measurable gap between clock updates, so unpausedDeltaTime can be told
    // apart from the frozen deltaTime.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    UpdateFrameTime();
    EXPECT_TRUE(paused);
    EXPECT_EQ(deltaTime, 0.0f);
    EXPECT_GT(unpausedDeltaTime, 0.004f);

    pauseRequested = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    UpdateFrameTime();
    EXPECT_FALSE(paused);
    EXPECT_EQ(deltaTime, unpausedDeltaTime);
}

// Whoever asks for the pause (the menu, the tutorial's arrow, a tutorial text), in every
// order: the game holds while any of them still asks, whatever order they let go in, and a
// second request from the same one changes nothing.
TEST(FrameState, ThePauseHoldsWhileAnyoneAsksForItInEveryOrder)
{
    std::array<PauseRequester, 3> order = {PauseRequester::PauseMenu, PauseRequester::TutorialIntro,
                                           PauseRequester::TutorialText};
    // std::next_permutation returns false after the last order, so the outer loop has to start
    // from the sorted one to visit all six.
    std::sort(order.begin(), order.end());
    do
    {
        std::array<PauseRequester, 3> release = order;
        do
        {
            ClearPauseRequests();
            for (const PauseRequester who : order)
            {
                RequestPause(who, true);
                RequestPause(who, true);
                EXPECT_TRUE(pauseRequested);
            }
            for (std::size_t i = 0; i < release.size(); ++i)
            {
                RequestPause(release[i], false);
                EXPECT_FALSE(PauseRequestedBy(release[i]));
                // With three requesters, i + 1 is 1, 2 and 3, so the pause must hold after the
                // first two releases and end with the third.
                EXPECT_EQ(pauseRequested, i + 1 < release.size())
                    << "after " << i + 1 << " of the three let go in order " << static_cast<unsigned>(release[0])
                    << static_cast<unsigned>(release[1]) << static_cast<unsigned>(release[2]);
            }
        } while (std::next_permutation(release.begin(), release.end()));
    } while (std::next_permutation(order.begin(), order.end()));
    ClearPauseRequests();
}
