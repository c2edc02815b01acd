/*
 * Ties each AugmentLevel member to its JSON key; the icon members' names differ from their keys,
 * which saved files depend on.
 */
#include "game/economy/AugmentLevel.h"

#include "engine/JsonFields.h"

constexpr auto AugmentLevelFields =
    std::tuple{Field("value", &AugmentLevel::value), Field("name", &AugmentLevel::name),
               Field("description", &AugmentLevel::description), Field("imagefilepath", &AugmentLevel::largeIconPath),
               Field("imagefilepath_small", &AugmentLevel::smallIconPath)};

QUILLANE_JSON_FROM_FIELDS(AugmentLevel, AugmentLevelFields)
