#include "game/scenes/ArrowCircle.h"

#include "graphics/TextureJson.h"

void to_json(Json& j, const ArrowCircle& circle)
{
    j = Json::object();
    j["numArrows"] = circle.numArrows;
    j["radius"] = circle.radius;
    j["endRadius"] = circle.endRadius;
    j["arrowTexture"] = TextureToJson(circle.arrowTexture);
    j["size"] = circle.size;
}

void from_json(const Json& j, ArrowCircle& circle)
{
    ReadIfPresent(j, "numArrows", circle.numArrows);
    ReadIfPresent(j, "radius", circle.radius);
    ReadIfPresent(j, "endRadius", circle.endRadius);
    ReadTextureIfPresent(j, "arrowTexture", circle.arrowTexture);
    ReadIfPresent(j, "size", circle.size);
}
