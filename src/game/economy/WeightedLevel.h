#pragma once

// The levels a player's worth (money plus what the ship cost) adds to the current level.
int WeightedLevelBonus(float worth);

// The level the events and the rewards are chosen for: the player's ship's level plus what
// its worth adds; 1 without a player's ship (said in the trace).
int GetWeightedLevel();
