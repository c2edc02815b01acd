/*
 * Converts one upgrade level to and from JSON through a single field table. The icon paths have
 * keys unlike their member names, so renaming a member does not change the file format.
 */
#include "game/economy/AugmentLevel.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto AugmentLevelFields =
    std::tuple{Field("value", &AugmentLevel::value), Field("name", &AugmentLevel::name),
               Field("description", &AugmentLevel::description), Field("imagefilepath", &AugmentLevel::largeIconPath),
               Field("imagefilepath_small", &AugmentLevel::smallIconPath)};
}

void to_json(Json& j, const AugmentLevel& level)
{
    WriteFields(j, level, AugmentLevelFields);
}

void from_json(const Json& j, AugmentLevel& level)
{
    ReadFields(j, level, AugmentLevelFields);
}
