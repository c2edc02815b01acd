#include "game/content/SpawningProperties.h"

void to_json(Json& j, const SpawningProperties& properties)
{
    j = Json::object();
    j["minimumDistanceFromPlayer"] = properties.minimumDistanceFromPlayer;
    j["maximumDistanceFromPlayer"] = properties.maximumDistanceFromPlayer;
    j["spawnSpread"] = AngleToJson(properties.spawnSpread);
}

void from_json(const Json& j, SpawningProperties& properties)
{
    ReadIfPresent(j, "minimumDistanceFromPlayer", properties.minimumDistanceFromPlayer);
    ReadIfPresent(j, "maximumDistanceFromPlayer", properties.maximumDistanceFromPlayer);
    ReadAngleIfPresent(j, "spawnSpread", properties.spawnSpread);
}
