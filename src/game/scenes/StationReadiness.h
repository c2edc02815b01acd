#pragma once

class Ship;

// Whether the ship may leave the station, and what the READY button's tooltips say.
struct StationReadiness
{
    bool energyShort = false;  // the boosters and turrets draw more than the generators give
    bool disconnected = false; // a tile has no chain of neighbours to the control room
    bool noCargo = false;      // warnings only: a ship may fly empty or unarmed
    bool noTurrets = false;

    bool Ready() const { return !energyShort && !disconnected; }
};

StationReadiness CheckReadiness(const Ship& ship);
