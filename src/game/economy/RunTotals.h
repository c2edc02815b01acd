#pragma once

#include <cstdint>

// What the current transport run has earned by destroying enemy tiles; paid out on
// delivery and zeroed when a run starts.
extern float runDestroyPayout;
extern std::int32_t runDestroyedEnemyTiles;
