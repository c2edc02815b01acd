#include "game/ships/ai/StationaryShipAI.h"

namespace
{
constexpr auto StationaryShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("activateRadius", &StationaryShipAI::activateRadius)});
}

void StationaryShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, StationaryShipAIFields);
}

void StationaryShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, StationaryShipAIFields);
}
