#include "game/content/AsteroidSpawner.h"

void to_json(Json& j, const AsteroidSpawner&)
{
    j = Json::object();
}

void from_json(const Json&, AsteroidSpawner&)
{
}
