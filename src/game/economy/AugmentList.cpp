/*
 * Answers which upgrade record applies to a ship: the level comes from the ship's own list, the
 * record from a balancing table. Saving and loading also carry the global optionPicked flag, so
 * reading a list changes game state outside that list.
 */
#include "game/economy/AugmentList.h"

#include "engine/GameFlow.h"
#include "engine/JsonFields.h"
#include "engine/Trace.h"
#include "game/CampaignState.h"
#include "game/economy/GeneralBalancing.h"

const AugmentLevel& AugmentList::operator[](AugmentType type) const
{
    return Lookup(type, augmentTable);
}

const AugmentLevel& AugmentList::Lookup(AugmentType type, const AugmentTable& table) const
{
    const auto augment = table.find(type);
    if (augment == table.end())
    {
        Trace("[ERROR] AugmentList::operator[]: Type not found, returning 1");
        return DefaultAugmentLevel();
    }
    // Never picked means level 0 here, so the table's level 0 record supplies the unupgraded
    // value.
    return augment->second[LevelOf(type)];
}

std::int32_t AugmentList::LevelOf(AugmentType type) const
{
    const auto it = levels.find(type);
    return it != levels.end() ? it->second : 0;
}

namespace
{
// Every kind of the balancing table with its level, 0 for kinds never picked.
Json WriteListLevels(const AugmentList& list)
{
    Json levels = Json::array();
    // Walks the table and not the list, so a picked kind that the table lacks is not written.
    for (const auto& [type, augment] : augmentTable)
        levels.push_back(Json::array({type, list.LevelOf(type)}));
    return levels;
}

void ReadListLevels(const Json& j, AugmentList& list)
{
    RequireArray(j);
    // Filled aside and moved in at the end: old picks are replaced, not merged, and a pair that
    // throws while being read leaves the list's levels as they were.
    std::map<AugmentType, std::int32_t> levels;
    for (const Json& pair : j)
        levels[pair.at(0).get<AugmentType>()] = GetChecked<std::int32_t>(pair.at(1));
    list.levels = std::move(levels);
}

// Whether the pending pick was made is the game flow's, saved with the ship's upgrades.
Json WriteOptionPicked(const AugmentList&)
{
    return optionPicked;
}

void ReadOptionPicked(const Json& j, AugmentList&)
{
    j.get_to(optionPicked);
}

constexpr auto AugmentListFields =
    std::tuple{Custom<AugmentList>("levels", WriteListLevels, ReadListLevels), Field("options", &AugmentList::options),
               Custom<AugmentList>("optionPicked", WriteOptionPicked, ReadOptionPicked)};
}

QUILLANE_JSON_FROM_FIELDS(AugmentList, AugmentListFields)
