#pragma once

#include <cstdint>

// What lasts for one flight. Entering a flight starts it afresh with ResetRun(), and so does a
// New Game (through ResetCampaign). Besides the values below a run holds the swarm the
// swarming enemies share (SwarmingShipAI::Swarm), the event timelines (shipGroups and
// eventGroups' timers) and the pauses its tutorial asks for (PauseRequester::TutorialIntro and
// TutorialText); the flight scene's own TransportRun is made anew with the scene.

// The flight is under way: its countdown is over, or the tutorial's arrow has shown the way.
extern bool launched;
// The event timelines send their groups (not in the tutorial).
extern bool eventsEnabled;
// What the flight has earned by destroying enemy tiles; paid out on delivery.
extern float runDestroyPayout;
extern std::int32_t runDestroyedEnemyTiles;

// Every value of the run back to its start: the flags and totals above, an empty swarm, both
// timelines at their first wait, and no pause asked for by the tutorial.
void ResetRun();
