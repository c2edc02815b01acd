#include "game/content/Asteroid.h"

void to_json(Json& j, const Asteroid&)
{
    j = Json::object();
}

void from_json(const Json&, Asteroid&)
{
}
