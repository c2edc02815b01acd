/*
 * Gives ship tiles deep copies and a JSON form. Copy assignment builds on the copy constructor,
 * and both JSON directions walk one field table.
 */
#include "game/ships/Building.h"

#include "engine/JsonFields.h"
#include "game/ships/BuildingsConfig.h"

// Written by hand because a unique_ptr cannot be copied. A new field must be added here too, or
// copies will hold its default.
Building::Building(const Building& other)
    : exhaustTimer(other.exhaustTimer),
      turret(other.turret ? std::make_unique<TurretInstance>(*other.turret) : nullptr), type(other.type),
      health(other.health), damageFrame(other.damageFrame), owner(other.owner), markerPhase(other.markerPhase)
{
}

Building& Building::operator=(const Building& other)
{
    // The temporary is move-assigned, so this does not recurse, and an exception while cloning the
    // turret leaves the tile unchanged.
    if (this != &other)
        *this = Building(other);
    return *this;
}

namespace
{
// No turret is null.
Json WriteTurret(const Building& building)
{
    return building.turret ? Json(*building.turret) : Json(nullptr);
}

void ReadTurret(const Json& j, Building& building)
{
    if (j.is_null())
    {
        building.turret.reset();
        return;
    }
    // A tile that already has a turret keeps that instance and is read into it.
    if (!building.turret)
        building.turret = std::make_unique<TurretInstance>();
    from_json(j, *building.turret);
}

constexpr auto BuildingFields = std::tuple{Field("type", &Building::type), Field("health", &Building::health),
                                           Custom<Building>("turret", WriteTurret, ReadTurret)};
}

void to_json(Json& j, const Building& building)
{
    WriteFields(j, building, BuildingFields);
}

void from_json(const Json& j, Building& building)
{
    // The type must be read before the fallback looks it up: with the default table, a CargoTile
    // without health gets 5.
    ReadFields(j, building, BuildingFields);
    // A tile saved without its health is whole.
    if (!j.contains("health"))
        building.health = buildingHealth.at(building.type);
}
