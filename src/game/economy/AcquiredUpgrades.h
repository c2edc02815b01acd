#pragma once

#include "game/economy/AugmentList.h"

// Inside the current UI window: a table "AcquiredUpgradesTable" headed "Acquired Upgrades"
// with one card ("AcquiredCard_" and its position) per kind picked at least once: the small
// icon, the picked level's name and description. A ship without upgrades says so. The cards'
// pictures and spacing take the scale; their text takes the window's font scale.
void DrawAcquiredUpgrades(const AugmentList& record, const AugmentTable& table, float scale = 1.0f);
