#include "game/economy/AugmentLevel.h"

#include "game/ships/JsonShape.h"

void to_json(Json& j, const AugmentLevel& level)
{
    j = Json::object();
    j["value"] = level.value;
    j["name"] = level.name;
    j["description"] = level.description;
    j["imagefilepath"] = level.largeIconPath;
    j["imagefilepath_small"] = level.smallIconPath;
}

void from_json(const Json& j, AugmentLevel& level)
{
    RequireObject(j);
    ReadIfPresent(j, "value", level.value);
    ReadIfPresent(j, "name", level.name);
    ReadIfPresent(j, "description", level.description);
    ReadIfPresent(j, "imagefilepath", level.largeIconPath);
    ReadIfPresent(j, "imagefilepath_small", level.smallIconPath);
}
