#pragma once

#include "engine/config/ConfigTable.h"
#include "game/content/Timeline.h"

// Kept with the file so that it survives a rewrite; nothing reads it.
extern int levelIncreaseForMoney;
// Meant for enemy ships.
extern Timeline shipGroups;
// Meant for fields and other set pieces; by default it fires once per run in practice.
extern Timeline eventGroups;

// "Configs/Events.json": "LevelIncreaseForMoney", "Ship Groups", "Event Groups". A timeline
// in the file is read over a fresh timeline, not over these defaults.
ConfigTable EventsConfig();
