#pragma once

#include "engine/config/ConfigTable.h"

#include <string>
#include <vector>

// The words a station's name and description are drawn from on the level-select map: a
// name is one of stationNames, a space and one of stationTypes.
extern std::vector<std::string> stationNames;
extern std::vector<std::string> stationTypes;
extern std::vector<std::string> stationDescriptions;

// "Configs/StationDescriptions.json": "Names", "Types", "Descriptions".
ConfigTable StationDescriptionsConfig();
