#include "game/content/Mine.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto MineFields =
    std::tuple{Field("triggerRadius", &Mine::triggerRadius), Field("timer", &Mine::timer),
               Field("damage", &Mine::damage), Field("explosionRadius", &Mine::explosionRadius)};
}

void to_json(Json& j, const Mine& mine)
{
    WriteFields(j, mine, MineFields);
}

void from_json(const Json& j, Mine& mine)
{
    ReadFields(j, mine, MineFields);
}
