#pragma once

#include "engine/Json.h"
#include "game/ships/BuildingType.h"

#include <map>

// A number per tile kind. Files hold it as an object keyed by kind name, in type-number
// order; reading replaces the whole map, and a name that is not a kind counts as
// CargoTile. Looking up a kind that is absent throws std::out_of_range (std::map::at).
struct BuildingTypeMap : std::map<BuildingType, float>
{
    using std::map<BuildingType, float>::map;
};

void to_json(Json& j, const BuildingTypeMap& map);
void from_json(const Json& j, BuildingTypeMap& map);
