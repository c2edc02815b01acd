#include "game/scenes/ArrowToEnd.h"

void to_json(Json& j, const ArrowToEnd& arrow)
{
    j = Json::object();
    j["size"] = arrow.size;
    j["padding"] = arrow.padding;
    j["disappearPadding"] = arrow.disappearPadding;
    j["targetName"] = arrow.targetName;
}

void from_json(const Json& j, ArrowToEnd& arrow)
{
    ReadIfPresent(j, "size", arrow.size);
    ReadIfPresent(j, "padding", arrow.padding);
    ReadIfPresent(j, "disappearPadding", arrow.disappearPadding);
    ReadIfPresent(j, "targetName", arrow.targetName);
}
