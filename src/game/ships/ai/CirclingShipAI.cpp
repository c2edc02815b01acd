#include "game/ships/ai/CirclingShipAI.h"

namespace
{
constexpr auto CirclingShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("goRight", &CirclingShipAI::goRight),
                                                Field("activationDistance", &CirclingShipAI::activationDistance),
                                                Field("circlingDistance", &CirclingShipAI::circlingDistance),
                                                Field("backUpDistance", &CirclingShipAI::backUpDistance),
                                                Field("accelerationFactor", &CirclingShipAI::accelerationFactor),
                                                Field("rotationFactor", &CirclingShipAI::rotationFactor),
                                                Field("bounceRange", &CirclingShipAI::bounceRange)});
}

void CirclingShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, CirclingShipAIFields);
}

void CirclingShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, CirclingShipAIFields);
}
