#include "particles/RandomProperties.h"

void to_json(Json& j, const RandomProperties& properties)
{
    j = Json::object();
    j["filePaths"] = properties.filePaths;
    j["sizeMin"] = properties.sizeMin;
    j["sizeMax"] = properties.sizeMax;
    j["randomRotation"] = properties.randomRotation;
    j["preserveAspectRatio"] = properties.preserveAspectRatio;
}

void from_json(const Json& j, RandomProperties& properties)
{
    ReadIfPresent(j, "filePaths", properties.filePaths);
    ReadIfPresent(j, "sizeMin", properties.sizeMin);
    ReadIfPresent(j, "sizeMax", properties.sizeMax);
    ReadIfPresent(j, "randomRotation", properties.randomRotation);
    ReadIfPresent(j, "preserveAspectRatio", properties.preserveAspectRatio);
}
