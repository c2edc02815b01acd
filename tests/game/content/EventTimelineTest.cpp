// The event timelines' clock and choices, without the engine: which frames fire, which
// group answers a level and difficulty, which event a draw lands on.
#include "game/content/EventSystem.h"
#include "game/content/Timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using State = TimelineTimer::State;

// The state after a reset: the first wait is running with its full time left, and the interval is
// paused until the first firing sets it going.
Timeline Fresh(float before, float between)
{
    Timeline timeline;
    timeline.timeBefore = {State::Running, before, before};
    timeline.timeBetween = {State::Paused, between, between};
    return timeline;
}

// The times (seconds since the start) of the frames that fired.
std::vector<float> FiringTimes(Timeline timeline, const std::vector<float>& frames, float rate)
{
    std::vector<float> fired;
    float clock = 0.0f;
    for (float dt : frames)
    {
        // The clock moves before the step, so a firing is stamped with the end of its frame. The
        // timeline was passed by value, so these steps do not touch the caller's.
        clock += dt;
        if (StepTimeline(timeline, dt, rate))
            fired.push_back(clock);
    }
    return fired;
}

std::vector<float> Repeat(float dt, int count)
{
    return std::vector<float>(static_cast<std::size_t>(count), dt);
}
}

TEST(EventTimeline, FiresAfterTheFirstWaitThenAtTheIntervalScaledByDifficulty)
{
    struct Case
    {
        const char* what;
        float before;
        float between;
        float rate;
        std::vector<float> frames;
        std::vector<float> expected;
    };
    // On Normal, six frames of 0.5 s use up the 3 s wait. The interval loses 0.5 in that same
    // frame, so its first end comes after 49.5 s more, at 52.5, and the next a full 50 s later. On
    // Hard, 50 / 1.25 gives 40 s, hence 42.5 and 82.5. In the last case the 30 s frame takes the
    // interval from 9.9 to -20.1; each firing adds 10 back, so the next two short frames fire as
    // well, until 9.7 is left.
    const Case cases[] = {
        {"a first wait of 0 fires on the first frame", 0.0f, 50.0f, 1.0f, Repeat(0.5f, 4), {0.5f}},
        // The interval starts running in the frame of the first firing.
        {"the ship groups' timing on Normal: 3 s, then every 50 s",
         3.0f,
         50.0f,
         1.0f,
         Repeat(0.5f, 220),
         {3.0f, 52.5f, 102.5f}},
        {"on Hard the interval runs down 1.25 times as fast: every 40 s",
         3.0f,
         50.0f,
         1.25f,
         Repeat(0.5f, 180),
         {3.0f, 42.5f, 82.5f}},
        {"a factor of 0 (a difficulty the balancing leaves out) never fires again",
         3.0f,
         50.0f,
         0.0f,
         Repeat(1.0f, 200),
         {3.0f}},
        {"a frame spanning three intervals fires once; the time over carries on",
         0.0f,
         10.0f,
         1.0f,
         {0.1f, 30.0f, 0.1f, 0.1f, 0.1f},
         {0.1f, 30.1f, 30.2f, 30.3f}},
    };
    for (const Case& c : cases)
    {
        const std::vector<float> fired = FiringTimes(Fresh(c.before, c.between), c.frames, c.rate);
        // Asserted, not just expected, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(fired.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < fired.size(); ++i)
            EXPECT_NEAR(fired[i], c.expected[i], 1e-3f) << c.what << ", firing " << i;
    }
}

TEST(EventTimeline, StoppedTimersStartAtOnce)
{
    // The file's own states ("Stop") before any reset: both phases fire on the first frame,
    // which counts once, and the interval then runs from its full length.
    Timeline timeline;
    // A default timeline has waits of 3 s and 50 s, yet the first 0.1 s step fires: a stopped
    // timer counts as due, whatever time it still shows.
    EXPECT_TRUE(StepTimeline(timeline, 0.1f, 1.0f));
    EXPECT_EQ(timeline.timeBefore.timerState, State::Paused);
    EXPECT_EQ(timeline.timeBetween.timerState, State::Running);
    // One second out of 50 is far from the end, so this fails if the interval did not start with
    // its full length.
    EXPECT_FALSE(StepTimeline(timeline, 1.0f, 1.0f));
}

TEST(EventTimeline, TheFirstGroupMatchingLevelAndDifficultyAnswers)
{
    Timeline timeline;
    // The order matters. Level 6 on Hard fits both of the first two groups and the earlier one
    // wins, so a specific group has to stand before a general one. A level of -1 fits any level,
    // and None fits any difficulty.
    timeline.groups = {
        {{}, 6, Difficulty::Hard},   // 0
        {{}, 6, Difficulty::None},   // 1
        {{}, -1, Difficulty::Easy},  // 2
        {{}, 9, Difficulty::Normal}, // 3
    };
    struct Case
    {
        const char* what;
        int level;
        Difficulty difficulty;
        bool alwaysSpawn;
        int expected; // index, -1 for none
        bool aboveMax;
    };
    const Case cases[] = {
        {"exact level and difficulty", 6, Difficulty::Hard, false, 0, false},
        {"the level's any-difficulty group", 6, Difficulty::Normal, false, 1, false},
        {"any level on Easy", 11, Difficulty::Easy, false, 2, false},
        {"level 9 on Normal", 9, Difficulty::Normal, false, 3, false},
        {"nothing matches and the timeline does not always spawn", 12, Difficulty::Hard, false, -1, false},
        {"nothing matches: the last group stands in", 12, Difficulty::Hard, true, 3, true},
    };
    for (const Case& c : cases)
    {
        timeline.alwaysSpawn = c.alwaysSpawn;
        // Starts as the opposite of what is expected, so ChooseGroup has to write the flag in
        // every case, including when it is false.
        bool aboveMax = !c.aboveMax;
        const EventGroup* group = ChooseGroup(timeline, c.level, c.difficulty, aboveMax);
        // Subtracting the start of the list gives the index, which works only because ChooseGroup
        // returns a pointer into the timeline's own groups and not to a copy.
        const int index = group != nullptr ? static_cast<int>(group - timeline.groups.data()) : -1;
        EXPECT_EQ(index, c.expected) << c.what;
        EXPECT_EQ(aboveMax, c.aboveMax) << c.what;
    }
    // alwaysSpawn is still true from the last case, so this also shows that an empty list has no
    // last group to stand in.
    timeline.groups.clear();
    bool aboveMax = false;
    EXPECT_EQ(ChooseGroup(timeline, 1, Difficulty::Easy, aboveMax), nullptr) << "no groups at all";
}

TEST(EventTimeline, AnEventIsDrawnByWeightInListOrder)
{
    // Events are named after their position, so an expected "2" means the third in the list.
    auto group = [](std::vector<float> weights)
    {
        EventGroup g;
        for (std::size_t i = 0; i < weights.size(); ++i)
            g.eventData.push_back({std::to_string(i), {}, weights[i]});
        return g;
    };
    struct Case
    {
        const char* what;
        std::vector<float> weights;
        float draw;
        const char* expected;
    };
    // The weights add up along the list and the first event whose running total reaches the draw
    // is taken. For 1, 2, 1 the totals are 1, 3 and 4: a draw of 1.0 is reached by the first and
    // 2.5 by the second. In the last case 2.0001 is beyond the total of 2, so no event is reached
    // and the first one serves.
    const Case cases[] = {
        {"weights 0, 0, 1: any draw above 0 lands on the third", {0.0f, 0.0f, 1.0f}, 0.001f, "2"},
        {"weights 0, 0, 1: a draw of exactly 0 takes the first", {0.0f, 0.0f, 1.0f}, 0.0f, "0"},
        {"all weights 0 take the first", {0.0f, 0.0f, 0.0f}, 0.0f, "0"},
        {"a draw on a boundary belongs to the earlier event", {1.0f, 2.0f, 1.0f}, 1.0f, "0"},
        {"a draw inside the second share", {1.0f, 2.0f, 1.0f}, 2.5f, "1"},
        {"rounding past the total falls back to the first", {1.0f, 1.0f}, 2.0001f, "0"},
    };
    for (const Case& c : cases)
    {
        const EventGroup g = group(c.weights);
        const Event* event = ChooseEvent(g, c.draw);
        ASSERT_NE(event, nullptr) << c.what;
        EXPECT_EQ(event->name, c.expected) << c.what;
    }
    // With no events there is no first one to fall back on, so the answer is null.
    EXPECT_EQ(ChooseEvent(EventGroup{}, 0.0f), nullptr);
}
