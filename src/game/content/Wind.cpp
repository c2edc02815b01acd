#include "game/content/Wind.h"

void to_json(Json& j, const Wind&)
{
    j = Json::object();
}

void from_json(const Json&, Wind&)
{
}
