#include "game/ships/ai/CirclingShipAI.h"

void CirclingShipAI::WriteJson(Json& j) const
{
    BaseShipAI::WriteJson(j);
    j["goRight"] = goRight;
    j["activationDistance"] = activationDistance;
    j["circlingDistance"] = circlingDistance;
    j["backUpDistance"] = backUpDistance;
    j["accelerationFactor"] = accelerationFactor;
    j["rotationFactor"] = rotationFactor;
    j["bounceRange"] = bounceRange;
}

void CirclingShipAI::ReadJson(const Json& j)
{
    BaseShipAI::ReadJson(j);
    ReadIfPresent(j, "goRight", goRight);
    ReadIfPresent(j, "activationDistance", activationDistance);
    ReadIfPresent(j, "circlingDistance", circlingDistance);
    ReadIfPresent(j, "backUpDistance", backUpDistance);
    ReadIfPresent(j, "accelerationFactor", accelerationFactor);
    ReadIfPresent(j, "rotationFactor", rotationFactor);
    ReadIfPresent(j, "bounceRange", bounceRange);
}
