#include "game/scenes/ArrowToEnd.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto ArrowToEndFields =
    std::tuple{Field("size", &ArrowToEnd::size), Field("padding", &ArrowToEnd::padding),
               Field("disappearPadding", &ArrowToEnd::disappearPadding), Field("targetName", &ArrowToEnd::targetName)};
}

void to_json(Json& j, const ArrowToEnd& arrow)
{
    WriteFields(j, arrow, ArrowToEndFields);
}

void from_json(const Json& j, ArrowToEnd& arrow)
{
    ReadFields(j, arrow, ArrowToEndFields);
}
