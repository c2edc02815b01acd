/*
 * Saves and loads a background's settings through one table of keys and members, which both
 * directions share, so a key renamed there changes for reading and writing at once.
 */
#include "graphics/Background.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto BackgroundFields =
    std::tuple{Field("layers", &Background::layers), Field("numPlanets", &Background::numPlanets),
               Field("planetMaxRange", &Background::planetMaxRange), Field("numObjects", &Background::numObjects),
               Field("objectMaxRange", &Background::objectMaxRange)};
}

void to_json(Json& j, const Background& background)
{
    WriteFields(j, background, BackgroundFields);
}

void from_json(const Json& j, Background& background)
{
    ReadFields(j, background, BackgroundFields);
}
