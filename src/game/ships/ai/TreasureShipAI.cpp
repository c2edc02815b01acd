#include "game/ships/ai/TreasureShipAI.h"

void TreasureShipAI::WriteJson(Json& j) const
{
    BaseShipAI::WriteJson(j);
    j["doesShoot"] = doesShoot;
    j["activateRadius"] = activateRadius;
}

void TreasureShipAI::ReadJson(const Json& j)
{
    BaseShipAI::ReadJson(j);
    ReadIfPresent(j, "doesShoot", doesShoot);
    ReadIfPresent(j, "activateRadius", activateRadius);
}
