/*
 * Defines the run's two destruction counters, both starting at zero.
 */
#include "game/economy/RunTotals.h"

float runDestroyPayout = 0.0f;
std::int32_t runDestroyedEnemyTiles = 0;
