#include "game/ships/ai/RoamingShipAI.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto TargetChangeFields =
    std::tuple{Field("min", &RoamingShipAI::TargetChange::min), Field("max", &RoamingShipAI::TargetChange::max)};
}

void to_json(Json& j, const RoamingShipAI::TargetChange& change)
{
    WriteFields(j, change, TargetChangeFields);
}

void from_json(const Json& j, RoamingShipAI::TargetChange& change)
{
    ReadFields(j, change, TargetChangeFields);
}

namespace
{
constexpr auto RoamingShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("targetPos", &RoamingShipAI::targetPos),
                                                Field("offsetTargetChange", &RoamingShipAI::offsetTargetChange),
                                                Field("accelerationFactor", &RoamingShipAI::accelerationFactor),
                                                Field("rotationFactor", &RoamingShipAI::rotationFactor)});
}

void RoamingShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, RoamingShipAIFields);
}

void RoamingShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, RoamingShipAIFields);
}
