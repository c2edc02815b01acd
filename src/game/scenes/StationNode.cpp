/*
 * Keeps the star map in the global currentStation and moves the player along it. GenerateStations
 * fills its children with fresh candidates and clears the choice; once selectedChild names one of
 * them, AdvanceToSelectedStation copies that child over currentStation. The new current station
 * then has no children until GenerateStations runs again.
 */
#include "game/scenes/StationNode.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Random.h"
#include "game/economy/Delivery.h"
#include "game/scenes/StationDescriptionsConfig.h"
#include "game/ships/PlayerShipController.h"

#include <algorithm>

StationNode currentStation;
Vec2f previousStationPosition;
std::vector<int> usedDescriptions;

namespace
{
// A uniformly chosen entry, or empty for an empty list.
const std::string& AnyOf(const std::vector<std::string>& words)
{
    // Static, so the reference handed back for an empty list stays valid after the return.
    static const std::string none;
    if (words.empty())
        return none;
    return words[static_cast<std::size_t>(RandomInt(0, static_cast<int>(words.size()) - 1))];
}

// A description index not yet used in this generation. With every line used (a file of
// fewer lines than stations) the lines are handed out again rather than drawn for ever.
int UnusedDescription()
{
    const int count = static_cast<int>(stationDescriptions.size());
    if (count == 0)
        return -1;
    // Emptying the full list before the draw leaves at least one index free, so the loop below can
    // end. With two lines and three stations, the third draw clears the list and repeats one of
    // the two.
    if (static_cast<int>(usedDescriptions.size()) >= count)
        usedDescriptions.clear();
    int index = RandomInt(0, count - 1);
    while (std::find(usedDescriptions.begin(), usedDescriptions.end(), index) != usedDescriptions.end())
        index = RandomInt(0, count - 1);
    usedDescriptions.push_back(index);
    return index;
}

std::int32_t PlayerLevel()
{
    if (const Entity* ship = EntityManager::Get().GetPlayerShip())
        if (const PlayerShipController* controller = ship->GetComponent<PlayerShipController>())
            return controller->currentLevel;
    return 1;
}
}

// The pointer leads into children, so it must not be kept across a change to that list. An index
// past the end gives null, just as -1 does.
const StationNode* StationNode::Selected() const
{
    if (selectedChild < 0 || selectedChild >= static_cast<std::int32_t>(children.size()))
        return nullptr;
    return &children[static_cast<std::size_t>(selectedChild)];
}

Difficulty CurrentDifficulty()
{
    // After an advance nothing is chosen, and the station's own difficulty is the one that was
    // chosen before, so the answer stays the same.
    const StationNode* chosen = currentStation.Selected();
    return chosen != nullptr ? chosen->difficulty : currentStation.difficulty;
}

StationNode MakeStationInfo(Difficulty difficulty)
{
    StationNode station;
    const std::string& word = AnyOf(stationNames);
    const std::string& type = AnyOf(stationTypes);
    // With one word missing the space is left out and the other word stands alone; with both
    // missing the name becomes "Station".
    station.name = word.empty() || type.empty() ? word + type : word + " " + type;
    if (station.name.empty())
        station.name = "Station";
    if (const int line = UnusedDescription(); line >= 0)
        station.description = stationDescriptions[static_cast<std::size_t>(line)];
    station.cargoValue = CargoValueOf(difficulty);
    station.difficulty = difficulty;
    return station;
}

void GenerateStations()
{
    const int r = RandomInt(0, 2);
    const std::int32_t level = PlayerLevel();
    // Centre: x 0, y 0.65 to 0.70. Left: x -0.75 to -0.33, y 0.60 to 0.65. Right: the same ranges
    // with x positive.
    const Vec2f places[3] = {
        {0.0f, RandomFloat(0.0f, 1.0f) * 0.050000012f + 0.65f},
        {-(RandomFloat(0.0f, 1.0f) * 0.42f + 0.33f), RandomFloat(0.0f, 1.0f) * 0.049999952f + 0.6f},
        {RandomFloat(0.0f, 1.0f) * 0.42f + 0.33f, RandomFloat(0.0f, 1.0f) * 0.049999952f + 0.6f},
    };
    currentStation.children.clear();
    currentStation.selectedChild = -1;
    for (int k = 0; k < 3; ++k)
    {
        // With r = 2 the centre, left and right places get the values 2, 0 and 1, so no difficulty
        // comes twice.
        StationNode child = MakeStationInfo(static_cast<Difficulty>((r + k) % 3));
        child.mapPosition = places[k];
        child.level = level;
        currentStation.children.push_back(std::move(child));
    }
    usedDescriptions.clear();
}

void ResetStationMap()
{
    currentStation = {};
    previousStationPosition = {};
    usedDescriptions.clear();
}

bool AdvanceToSelectedStation()
{
    const StationNode* chosen = currentStation.Selected();
    if (chosen == nullptr)
        return false;
    previousStationPosition = chosen->mapPosition;
    // chosen points into currentStation.children, which the assignment below replaces, so the
    // child is copied out first.
    StationNode next = *chosen;
    currentStation = std::move(next);
    return true;
}
