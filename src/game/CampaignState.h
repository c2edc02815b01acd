#pragma once

// What lasts for one campaign, from a New Game to the next: the station map
// (StationNode.h: currentStation, previousStationPosition, usedDescriptions) and the flags
// below. The ship, its purse and its level are the save's: a New Game starts from the empty
// ship. What lasts for the whole process is elsewhere: the options (OptionValues.h), the
// window (WindowState.h) and the frame (FrameState.h).

// The campaign's first flight is the guided one.
extern bool tutorialRun;
// The campaign has been won and goes on.
extern bool endlessMode;
// The upgrade the last delivery earned has been picked (or none is owed).
extern bool optionPicked;

// A new campaign: the map and the flags above back to where a started game has them, and a
// new run (ResetRun).
void ResetCampaign();
