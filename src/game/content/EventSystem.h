#pragma once

#include "engine/ISystem.h"
#include "game/content/Difficulty.h"

#include <cstddef>
#include <functional>

struct Event;
struct EventGroup;
struct Timeline;

// Fills a flight over time from the two timelines of the events configuration: enemy ship
// groups and set pieces (fields and the like). Each firing makes the archetypes of one
// event of the first group that matches the player's weighted level and the difficulty.
class EventSystem : public ISystem
{
public:
    static EventSystem& Get();

    // Resets both timelines.
    void Init() override;
    // Runs the timelines only while the world is launched and events are enabled.
    void Update(float dt) override;

    // The difficulty of the run being flown; Normal, the first station's, until the
    // level select says otherwise.
    std::function<Difficulty()> currentDifficulty;
    // What currentDifficulty says, or Normal while it is unset.
    Difficulty RunDifficulty() const;

private:
    EventSystem() = default;
    void Advance(Timeline& timeline, float dt);
};

// Both timelines back to their start: the first wait running from its full length, the
// interval paused at its full length. Every flight starts so.
void ResetTimelines();

// One frame of a timeline, the interval running down at rateFactor; whether it fired.
// A frame long enough for several intervals fires once; the time over carries on.
bool StepTimeline(Timeline& timeline, float dt, float rateFactor);

// The first group matching the level (or any level) and the difficulty (or any), or the
// last group when none does and the timeline always spawns; null otherwise. aboveMax says
// the fallback was taken.
const EventGroup* ChooseGroup(const Timeline& timeline, int weightedLevel, Difficulty difficulty, bool& aboveMax);

// The event that a draw in [0, total weight) lands on, walking the weights in order; the
// first event when rounding leaves none. Null for a group without events.
const Event* ChooseEvent(const EventGroup& group, float draw);

// Draws an event of the group by weight and makes every archetype it lists, up to the first
// empty name and at most MaxEventArchetypes of them.
void SpawnFromGroup(const EventGroup& group);

// The most entities one event makes: the largest shipped event lists 11, and a damaged file
// listing millions would make them all in one frame.
inline constexpr std::size_t MaxEventArchetypes = 64;
