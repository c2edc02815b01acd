/*
 * Judges a ship in one pass over its tiles plus its energy and connection checks. Exactly zero
 * free energy still counts as enough.
 */
#include "game/scenes/StationReadiness.h"

#include "game/ships/Ship.h"

StationReadiness CheckReadiness(const Ship& ship)
{
    StationReadiness readiness;
    readiness.energyShort = ship.FreeEnergy() < 0;
    readiness.disconnected = !ship.DisconnectedTiles().empty();
    // Both start as missing, and one matching tile clears them; a port without a turret does not
    // count.
    readiness.noCargo = true;
    readiness.noTurrets = true;
    for (const auto& [cell, tile] : ship.buildings)
    {
        if (tile.type == BuildingType::CargoTile)
            readiness.noCargo = false;
        if (tile.type == BuildingType::AttachmentPort && tile.turret != nullptr)
            readiness.noTurrets = false;
    }
    return readiness;
}
