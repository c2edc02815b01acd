/*
 * Runs two countdown timelines during a launched flight and turns their firings into new entities.
 * Update passes first the ship timeline and then the event timeline to Advance, which steps the
 * timers, asks for the weighted level, picks a group and hands it to SpawnFromGroup for a weighted
 * draw of one event. The timelines are globals shared with the configuration, so their remaining
 * times and states live there and not in EventSystem; ResetTimelines must rewind them before a new
 * flight.
 */
#include "game/content/EventSystem.h"

#include "ecs/entity_manager/EntityManager.h"
#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "game/RunState.h"
#include "game/content/EventsConfig.h"
#include "game/economy/GeneralBalancing.h"
#include "game/economy/WeightedLevel.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace
{
// The interval is paused, not stopped, because StepTimeline fires at once on a stopped timer.
void ResetTimeline(Timeline& timeline)
{
    timeline.timeBefore.currentTime = timeline.timeBefore.duration;
    timeline.timeBefore.timerState = TimelineTimer::State::Running;
    timeline.timeBetween.currentTime = timeline.timeBetween.duration;
    timeline.timeBetween.timerState = TimelineTimer::State::Paused;
}

void StartInterval(TimelineTimer& between)
{
    // A stopped interval restarts from its full length, while a paused one goes on with the time
    // it had left.
    if (between.timerState == TimelineTimer::State::Stop)
        between.currentTime = between.duration;
    between.timerState = TimelineTimer::State::Running;
}

bool Matches(const EventGroup& group, int level, Difficulty difficulty)
{
    return (group.level == -1 || group.level == level) &&
           (group.difficulty == Difficulty::None || group.difficulty == difficulty);
}

// A difficulty the balancing file leaves out gets factor 0 there: its interval stands still.
float RateFactor(Difficulty difficulty)
{
    // try_emplace adds the missing difficulty to the shared table and leaves a factor that is
    // already there alone.
    return difficultySpawnRateMod.try_emplace(difficulty, 0.0f).first->second;
}
}

EventSystem& EventSystem::Get()
{
    static EventSystem instance;
    return instance;
}

Difficulty EventSystem::RunDifficulty() const
{
    return currentDifficulty ? currentDifficulty() : Difficulty::Normal;
}

void EventSystem::Init()
{
    ResetTimelines();
}

void EventSystem::Update(float dt)
{
    if (!launched || !eventsEnabled)
        return;
    Advance(shipGroups, dt);
    Advance(eventGroups, dt);
}

void EventSystem::Advance(Timeline& timeline, float dt)
{
    const Difficulty difficulty = RunDifficulty();
    if (!StepTimeline(timeline, dt, RateFactor(difficulty)))
        return;
    const int level = GetWeightedLevel();
    bool aboveMax = false;
    const EventGroup* group = ChooseGroup(timeline, level, difficulty, aboveMax);
    // The timers have already moved on, so a firing without a matching group is lost and not tried
    // again next frame.
    if (group == nullptr)
        return;
    if (aboveMax)
        TraceFormat("Spawning event group at level {} and difficulty {} (above max)", level,
                    static_cast<int>(difficulty));
    else
        TraceFormat("Spawning event group at level {} and difficulty {}", level, static_cast<int>(difficulty));
    SpawnFromGroup(*group);
}

void ResetTimelines()
{
    ResetTimeline(shipGroups);
    ResetTimeline(eventGroups);
}

bool StepTimeline(Timeline& timeline, float dt, float rateFactor)
{
    bool fired = false;
    TimelineTimer& before = timeline.timeBefore;
    TimelineTimer& between = timeline.timeBetween;
    switch (before.timerState)
    {
    case TimelineTimer::State::Running:
        // The first wait runs in plain seconds; rateFactor slows or speeds only the interval.
        before.currentTime -= dt;
        if (before.currentTime > 0.0f)
            break;
        [[fallthrough]];
    case TimelineTimer::State::Stop:
        // The switch below sees the interval already running, so it loses this frame's time too,
        // and both firing together still count as one.
        StartInterval(between);
        before.timerState = TimelineTimer::State::Paused;
        fired = true;
        break;
    case TimelineTimer::State::Paused: break;
    }
    switch (between.timerState)
    {
    case TimelineTimer::State::Running:
        between.currentTime -= dt * rateFactor;
        if (between.currentTime <= 0.0f)
        {
            // Adding the length instead of setting it keeps the overshoot: with 0.25 left, a step
            // of 0.5 and a duration of 10, the next firing is 9.75 away.
            between.currentTime += between.duration;
            fired = true;
        }
        break;
    case TimelineTimer::State::Stop:
        between.currentTime += between.duration;
        between.timerState = TimelineTimer::State::Running;
        fired = true;
        break;
    case TimelineTimer::State::Paused: break;
    }
    return fired;
}

const EventGroup* ChooseGroup(const Timeline& timeline, int weightedLevel, Difficulty difficulty, bool& aboveMax)
{
    aboveMax = false;
    // The first match wins, so a group with level -1 and difficulty None hides every group after
    // it.
    for (const EventGroup& group : timeline.groups)
        if (Matches(group, weightedLevel, difficulty))
            return &group;
    if (!timeline.alwaysSpawn || timeline.groups.empty())
        return nullptr;
    aboveMax = true;
    return &timeline.groups.back();
}

const Event* ChooseEvent(const EventGroup& group, float draw)
{
    if (group.eventData.empty())
        return nullptr;
    for (const Event& event : group.eventData)
    {
        // With weights 1, 2 and 1, a draw of 2.5 falls to 1.5 and then to -0.5, which picks the
        // second event.
        draw -= event.weight;
        if (draw <= 0.0f)
            return &event;
    }
    return &group.eventData.front();
}

void SpawnFromGroup(const EventGroup& group)
{
    if (group.eventData.empty())
    {
        Trace("[EventGroup] Error: eventData is empty");
        return;
    }
    const float total = std::accumulate(group.eventData.begin(), group.eventData.end(), 0.0f,
                                        [](float sum, const Event& event) { return sum + event.weight; });
    const Event& event = *ChooseEvent(group, RandomFloat(0.0f, total));
    if (event.archetypes.size() > MaxEventArchetypes)
        TraceFormat("[EventGroup] Error: the event {} lists {} archetypes; making the first {}", event.name,
                    event.archetypes.size(), MaxEventArchetypes);
    for (const std::string& archetype :
         std::span(event.archetypes).first(std::min(event.archetypes.size(), MaxEventArchetypes)))
    {
        if (archetype.empty())
        {
            Trace("[EventGroup] Error: Empty archetype string");
            return;
        }
        if (EntityManager::Get().MakeEntity(archetype, "") != nullptr)
            Trace("[EventGroup] Created archetype - %s", archetype.c_str());
    }
}
