/*
 * Saves and loads a ship through one table of fields. Plain members are listed directly, while the
 * tiles and the booster pass through a write and a read function of their own, because their saved
 * form differs from the one in memory.
 */
#include "game/ships/Ship.h"

#include "engine/JsonFields.h"

#include <algorithm>
#include <vector>

namespace
{
// [[x, y], tile] pairs in ascending x, then y, so a saved ship always reads the same.
Json WriteBuildings(const Ship& ship)
{
    // Pointers are sorted so that no Building is copied for the ordering; they stay valid because
    // the map does not change here.
    std::vector<const std::pair<const Vec2i, Building>*> tiles;
    tiles.reserve(ship.buildings.size());
    for (const auto& tile : ship.buildings)
        tiles.push_back(&tile);
    std::sort(tiles.begin(), tiles.end(), [](const auto* a, const auto* b) { return TileLess{}(a->first, b->first); });
    Json buildings = Json::array();
    for (const auto* tile : tiles)
        buildings.push_back(Json::array({tile->first, tile->second}));
    return buildings;
}

// Reading the tiles replaces every tile.
void ReadBuildings(const Json& j, Ship& ship)
{
    RequireArray(j);
    // Filled aside and moved in at the end: if reading a pair throws, the ship keeps the tiles it
    // had. A cell listed twice ends as one tile, the later pair read over the earlier.
    std::unordered_map<Vec2i, Building, TileHash> buildings;
    buildings.reserve(j.size());
    for (const Json& pair : j)
        from_json(pair.at(1), buildings[pair.at(0).get<Vec2i>()]);
    ship.buildings = std::move(buildings);
}

// The booster as the ship's own: never the white of a boost in progress.
Json WriteBooster(const Ship& ship)
{
    ParticleEmitter booster = ship.engineBooster;
    booster.colorBegin = ship.savedBoosterColours.begin;
    booster.colorEnd = ship.savedBoosterColours.end;
    return booster;
}

void ReadBooster(const Json& j, Ship& ship)
{
    from_json(j, ship.engineBooster);
    // Without this the next frame with no boost would put the previous colours back on the
    // emitter.
    ship.savedBoosterColours = {ship.engineBooster.colorBegin, ship.engineBooster.colorEnd};
}

// Edge tiles, mass and centre of mass are left out because Load derives them again.
constexpr auto ShipFields = std::tuple{Angle("forwardRotation", &Ship::forwardRotation),
                                       Field("destroyed", &Ship::destroyed),
                                       Field("boostTimer", &Ship::boostTimer),
                                       Custom<Ship>("engineBooster", WriteBooster, ReadBooster),
                                       Field("thrusterSound", &Ship::thrusterSound),
                                       Custom<Ship>("buildings", WriteBuildings, ReadBuildings),
                                       Field("immortal", &Ship::immortal),
                                       Field("thrusterForce", &Ship::thrusterForce),
                                       Field("rotationalThrusterForce", &Ship::rotationalThrusterForce),
                                       Field("spriteSheet", &Ship::spriteSheet),
                                       Field("augments", &Ship::augments)};
}

QUILLANE_JSON_FROM_FIELDS(Ship, ShipFields)
