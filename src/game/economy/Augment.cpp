/*
 * Finds an upgrade's level by its number, answering a miss with one shared neutral record, and
 * stores the level map in JSON as pairs.
 */
#include "game/economy/Augment.h"

#include "engine/JsonFields.h"
#include "engine/Trace.h"

const AugmentLevel& DefaultAugmentLevel()
{
    // Static, so the reference handed out on a miss outlives the call.
    static const AugmentLevel neutral;
    return neutral;
}

const AugmentLevel& Augment::operator[](std::int32_t level) const
{
    const auto it = levels.find(level);
    if (it == levels.end())
    {
        Trace("[ERROR] Augment::operator[]: Index not found");
        return DefaultAugmentLevel();
    }
    return it->second;
}

namespace
{
// Levels are [[number, level], ...]; read levels are added to those held.
Json WriteLevels(const Augment& augment)
{
    Json levels = Json::array();
    for (const auto& [number, level] : augment.levels)
        levels.push_back(Json::array({number, level}));
    return levels;
}

void ReadLevels(const Json& levels, Augment& augment)
{
    RequireArray(levels);
    // When a number appears twice, the later pair is read over the earlier one.
    for (const Json& pair : levels)
        from_json(pair.at(1), augment.levels[GetChecked<std::int32_t>(pair.at(0))]);
}

constexpr auto AugmentFields = std::tuple{Custom<Augment>("levels", WriteLevels, ReadLevels)};
}

QUILLANE_JSON_FROM_FIELDS(Augment, AugmentFields)
