#include "game/content/SpawningProperties.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto SpawningPropertiesFields =
    std::tuple{Field("minimumDistanceFromPlayer", &SpawningProperties::minimumDistanceFromPlayer),
               Field("maximumDistanceFromPlayer", &SpawningProperties::maximumDistanceFromPlayer),
               Angle("spawnSpread", &SpawningProperties::spawnSpread)};
}

void to_json(Json& j, const SpawningProperties& properties)
{
    WriteFields(j, properties, SpawningPropertiesFields);
}

void from_json(const Json& j, SpawningProperties& properties)
{
    ReadFields(j, properties, SpawningPropertiesFields);
}
