/*
 * Holds one flight's flags and totals, and resets them along with state kept elsewhere: the swarm,
 * the timelines and the tutorial's pauses.
 */
#include "game/RunState.h"

#include "engine/FrameState.h"
#include "game/content/EventSystem.h"
#include "game/ships/ai/SwarmingShipAI.h"

bool launched = false;
bool eventsEnabled = false;
float runDestroyPayout = 0.0f;
std::int32_t runDestroyedEnemyTiles = 0;

void ResetRun()
{
    launched = false;
    eventsEnabled = false;
    runDestroyPayout = 0.0f;
    runDestroyedEnemyTiles = 0;
    SwarmingShipAI::ClearSwarm();
    ResetTimelines();
    // Both tutorial requests are withdrawn, so one left from an earlier flight does not carry
    // over.
    RequestPause(PauseRequester::TutorialIntro, false);
    RequestPause(PauseRequester::TutorialText, false);
}
