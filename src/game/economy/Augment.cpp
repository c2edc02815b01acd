#include "game/economy/Augment.h"

#include "engine/Trace.h"
#include "game/ships/JsonShape.h"

const AugmentLevel& DefaultAugmentLevel()
{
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

void to_json(Json& j, const Augment& augment)
{
    j = Json::object();
    Json levels = Json::array();
    for (const auto& [number, level] : augment.levels)
        levels.push_back(Json::array({number, level}));
    j["levels"] = std::move(levels);
}

void from_json(const Json& j, Augment& augment)
{
    RequireObject(j);
    const auto levels = j.find("levels");
    if (levels == j.end())
        return;
    RequireArray(*levels);
    for (const Json& pair : *levels)
        from_json(pair.at(1), augment.levels[pair.at(0).get<std::int32_t>()]);
}
