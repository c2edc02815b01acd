#pragma once

#include "game/ships/BuildingsConfig.h"
#include "game/ships/Ship.h"

#include <initializer_list>
#include <utility>

// A ship of these tiles, each at its kind's full health.
inline Ship ShipOf(std::initializer_list<std::pair<Vec2i, BuildingType>> tiles)
{
    Ship ship;
    for (const auto& [cell, type] : tiles)
    {
        Building tile;
        tile.type = type;
        tile.health = buildingHealth.at(type);
        ship.buildings.emplace(cell, std::move(tile));
    }
    return ship;
}
