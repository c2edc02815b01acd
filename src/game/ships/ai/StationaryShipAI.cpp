#include "game/ships/ai/StationaryShipAI.h"

void StationaryShipAI::WriteJson(Json& j) const
{
    BaseShipAI::WriteJson(j);
    j["activateRadius"] = activateRadius;
}

void StationaryShipAI::ReadJson(const Json& j)
{
    BaseShipAI::ReadJson(j);
    ReadIfPresent(j, "activateRadius", activateRadius);
}
