#include "game/ships/ai/RoamingShipAI.h"

void to_json(Json& j, const RoamingShipAI::TargetChange& change)
{
    j = Json::object();
    j["min"] = change.min;
    j["max"] = change.max;
}

void from_json(const Json& j, RoamingShipAI::TargetChange& change)
{
    ReadIfPresent(j, "min", change.min);
    ReadIfPresent(j, "max", change.max);
}

void RoamingShipAI::WriteJson(Json& j) const
{
    BaseShipAI::WriteJson(j);
    j["targetPos"] = targetPos;
    j["offsetTargetChange"] = offsetTargetChange;
    j["accelerationFactor"] = accelerationFactor;
    j["rotationFactor"] = rotationFactor;
}

void RoamingShipAI::ReadJson(const Json& j)
{
    BaseShipAI::ReadJson(j);
    ReadIfPresent(j, "targetPos", targetPos);
    if (const auto change = j.find("offsetTargetChange"); change != j.end())
        from_json(*change, offsetTargetChange);
    ReadIfPresent(j, "accelerationFactor", accelerationFactor);
    ReadIfPresent(j, "rotationFactor", rotationFactor);
}
