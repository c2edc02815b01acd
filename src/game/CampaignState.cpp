/*
 * Holds the campaign's flags and resets them together with the station map and the run.
 */
#include "game/CampaignState.h"

#include "game/RunState.h"
#include "game/scenes/StationNode.h"

bool tutorialRun = false;
bool endlessMode = false;
bool optionPicked = false;

void ResetCampaign()
{
    ResetStationMap();
    tutorialRun = false;
    endlessMode = false;
    optionPicked = false;
    ResetRun();
}
