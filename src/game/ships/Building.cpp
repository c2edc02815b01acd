#include "game/ships/Building.h"

#include "game/ships/BuildingsConfig.h"
#include "game/ships/JsonShape.h"

Building::Building(const Building& other)
    : exhaustTimer(other.exhaustTimer),
      turret(other.turret ? std::make_unique<TurretInstance>(*other.turret) : nullptr), type(other.type),
      health(other.health), damageFrame(other.damageFrame), owner(other.owner), markerPhase(other.markerPhase)
{
}

Building& Building::operator=(const Building& other)
{
    if (this != &other)
        *this = Building(other);
    return *this;
}

void to_json(Json& j, const Building& building)
{
    j = Json::object();
    j["type"] = building.type;
    j["health"] = building.health;
    j["turret"] = building.turret ? Json(*building.turret) : Json(nullptr);
}

void from_json(const Json& j, Building& building)
{
    RequireObject(j);
    ReadIfPresent(j, "type", building.type);
    if (const auto health = j.find("health"); health != j.end())
        building.health = health->get<float>();
    else
        building.health = buildingHealth.at(building.type);
    if (const auto turret = j.find("turret"); turret != j.end())
    {
        if (turret->is_null())
            building.turret.reset();
        else
        {
            if (!building.turret)
                building.turret = std::make_unique<TurretInstance>();
            from_json(*turret, *building.turret);
        }
    }
}
