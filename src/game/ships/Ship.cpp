#include "game/ships/Ship.h"

#include "game/ships/JsonShape.h"

#include <algorithm>
#include <vector>

void to_json(Json& j, const Ship& ship)
{
    std::vector<const std::pair<const Vec2i, Building>*> tiles;
    tiles.reserve(ship.buildings.size());
    for (const auto& tile : ship.buildings)
        tiles.push_back(&tile);
    std::sort(tiles.begin(), tiles.end(), [](const auto* a, const auto* b) { return TileLess{}(a->first, b->first); });
    Json buildings = Json::array();
    for (const auto* tile : tiles)
        buildings.push_back(Json::array({tile->first, tile->second}));

    j = Json::object();
    j["forwardRotation"] = AngleToJson(ship.forwardRotation);
    j["destroyed"] = ship.destroyed;
    j["boostTimer"] = ship.boostTimer;
    ParticleEmitter booster = ship.engineBooster;
    booster.colorBegin = ship.savedBoosterColours.begin;
    booster.colorEnd = ship.savedBoosterColours.end;
    j["engineBooster"] = booster;
    j["thrusterSound"] = ship.thrusterSound;
    j["buildings"] = std::move(buildings);
    j["immortal"] = ship.immortal;
    j["thrusterForce"] = ship.thrusterForce;
    j["rotationalThrusterForce"] = ship.rotationalThrusterForce;
    j["spriteSheet"] = ship.spriteSheet;
    j["augments"] = ship.augments;
}

namespace
{
void ReadBuildings(const Json& j, Ship& ship)
{
    RequireArray(j);
    std::unordered_map<Vec2i, Building, TileHash> buildings;
    buildings.reserve(j.size());
    for (const Json& pair : j)
        from_json(pair.at(1), buildings[pair.at(0).get<Vec2i>()]);
    ship.buildings = std::move(buildings);
}
}

void from_json(const Json& j, Ship& ship)
{
    ReadAngleIfPresent(j, "forwardRotation", ship.forwardRotation);
    ReadIfPresent(j, "destroyed", ship.destroyed);
    ReadIfPresent(j, "boostTimer", ship.boostTimer);
    if (const auto booster = j.find("engineBooster"); booster != j.end())
    {
        from_json(*booster, ship.engineBooster);
        ship.savedBoosterColours = {ship.engineBooster.colorBegin, ship.engineBooster.colorEnd};
    }
    if (const auto sound = j.find("thrusterSound"); sound != j.end())
        from_json(*sound, ship.thrusterSound);
    if (const auto buildings = j.find("buildings"); buildings != j.end())
        ReadBuildings(*buildings, ship);
    ReadIfPresent(j, "immortal", ship.immortal);
    ReadIfPresent(j, "thrusterForce", ship.thrusterForce);
    ReadIfPresent(j, "rotationalThrusterForce", ship.rotationalThrusterForce);
    if (const auto sheet = j.find("spriteSheet"); sheet != j.end())
        from_json(*sheet, ship.spriteSheet);
    if (const auto augments = j.find("augments"); augments != j.end())
        from_json(*augments, ship.augments);
}
