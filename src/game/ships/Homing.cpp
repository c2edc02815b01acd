/*
 * Writes Homing as an empty JSON object and ignores what is read.
 */
#include "game/ships/Homing.h"

void to_json(Json& j, const Homing&)
{
    j = Json::object();
}

void from_json(const Json&, Homing&)
{
}
