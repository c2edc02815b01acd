#include "game/ships/ai/TreasureShipAI.h"

namespace
{
constexpr auto TreasureShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("doesShoot", &TreasureShipAI::doesShoot),
                                                Field("activateRadius", &TreasureShipAI::activateRadius)});
}

void TreasureShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, TreasureShipAIFields);
}

void TreasureShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, TreasureShipAIFields);
}
