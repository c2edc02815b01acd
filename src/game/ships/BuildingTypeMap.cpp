/*
 * Converts per-kind number tables to and from JSON objects keyed by kind name.
 */
#include "game/ships/BuildingTypeMap.h"

#include "engine/JsonFields.h"

void to_json(Json& j, const BuildingTypeMap& map)
{
    j = Json::object();
    for (const auto& [type, value] : map)
        j[BuildingTypeName(type)] = value;
}

void from_json(const Json& j, BuildingTypeMap& map)
{
    RequireObject(j);
    // Filled on the side, so a value of the wrong type throws before the caller's map has changed.
    BuildingTypeMap read;
    for (const auto& [name, value] : j.items())
        read[Json(name).get<BuildingType>()] = value.get<float>();
    map = std::move(read);
}
