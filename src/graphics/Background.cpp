#include "graphics/Background.h"

void to_json(Json& j, const Background& background)
{
    j = Json::object();
    j["layers"] = background.layers;
    j["numPlanets"] = background.numPlanets;
    j["planetMaxRange"] = background.planetMaxRange;
    j["numObjects"] = background.numObjects;
    j["objectMaxRange"] = background.objectMaxRange;
}

void from_json(const Json& j, Background& background)
{
    ReadIfPresent(j, "layers", background.layers);
    ReadIfPresent(j, "numPlanets", background.numPlanets);
    ReadIfPresent(j, "planetMaxRange", background.planetMaxRange);
    ReadIfPresent(j, "numObjects", background.numObjects);
    ReadIfPresent(j, "objectMaxRange", background.objectMaxRange);
}
