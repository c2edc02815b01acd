#include "game/content/HazardField.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto HazardFieldFields =
    std::tuple{Field("projectileDensity", &HazardField::density), Field("speed", &HazardField::speed),
               Field("spawner", &HazardField::turret)};
}

void to_json(Json& j, const HazardField& field)
{
    WriteFields(j, field, HazardFieldFields);
}

void from_json(const Json& j, HazardField& field)
{
    ReadFields(j, field, HazardFieldFields);
}
