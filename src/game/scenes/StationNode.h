#pragma once

#include "engine/Vec2.h"
#include "game/content/Difficulty.h"

#include <cstdint>
#include <string>
#include <vector>

// One station of the star map. The station the player is at offers three children, one
// per difficulty, as the next run's destinations.
struct StationNode
{
    std::vector<StationNode> children; // none, or the three candidates
    std::int32_t selectedChild = -1;   // -1 while none is chosen
    Vec2f mapPosition;                 // map units: the screen spans -1 to 1 on both axes
    std::string name;
    std::string description;
    float cargoValue = 0.0f; // what one cargo tile pays there
    Difficulty difficulty = Difficulty::Normal;
    std::int32_t level = 1; // the player's level when the station was offered

    // The chosen child, or null.
    const StationNode* Selected() const;
};

// The station the player is at; the root node when the program starts. Not saved: after a
// restart the map starts again from the root.
extern StationNode currentStation;
// The map position of the station the last delivery came from, for the path already flown.
extern Vec2f previousStationPosition;
// Description lines already handed out in the current generation.
extern std::vector<int> usedDescriptions;

// The map as a program starts with it: the root station, no path flown, every description
// free. A New Game starts here, so nothing of an earlier campaign's map carries over.
void ResetStationMap();

// The difficulty of the run being prepared or flown: the chosen child's, else the current
// station's own.
Difficulty CurrentDifficulty();

// A station of that difficulty: a name of a name word and a type word, a description not
// yet used in this generation, and its cargo value.
StationNode MakeStationInfo(Difficulty difficulty);

// Replaces the current station's children with three new candidates: one Easy, one Normal
// and one Hard, in a random rotation over the top centre, upper left and upper right.
void GenerateStations();

// Makes the chosen child the current station, keeping where the player came from. False
// when no child is chosen.
bool AdvanceToSelectedStation();
