#include "game/scenes/ArrowCircle.h"

#include "engine/JsonFields.h"

#include "graphics/TextureJson.h"

namespace
{
constexpr auto ArrowCircleFields =
    std::tuple{Field("numArrows", &ArrowCircle::numArrows), Field("radius", &ArrowCircle::radius),
               Field("endRadius", &ArrowCircle::endRadius), TextureRef("arrowTexture", &ArrowCircle::arrowTexture),
               Field("size", &ArrowCircle::size)};
}

void to_json(Json& j, const ArrowCircle& circle)
{
    WriteFields(j, circle, ArrowCircleFields);
}

void from_json(const Json& j, ArrowCircle& circle)
{
    ReadFields(j, circle, ArrowCircleFields);
}
