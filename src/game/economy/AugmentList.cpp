#include "game/economy/AugmentList.h"

#include "engine/GameFlow.h"
#include "engine/Trace.h"
#include "game/economy/GeneralBalancing.h"
#include "game/ships/JsonShape.h"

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
    return augment->second[LevelOf(type)];
}

std::int32_t AugmentList::LevelOf(AugmentType type) const
{
    const auto it = levels.find(type);
    return it != levels.end() ? it->second : 0;
}

void to_json(Json& j, const AugmentList& list)
{
    j = Json::object();
    Json levels = Json::array();
    for (const auto& [type, augment] : augmentTable)
        levels.push_back(Json::array({type, list.LevelOf(type)}));
    j["levels"] = std::move(levels);
    j["options"] = list.options;
    j["optionPicked"] = optionPicked;
}

void from_json(const Json& j, AugmentList& list)
{
    RequireObject(j);
    ReadIfPresent(j, "levels", list.levels);
    ReadIfPresent(j, "options", list.options);
    ReadIfPresent(j, "optionPicked", optionPicked);
}
