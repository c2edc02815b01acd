/*
 * Runs the upgrade choice without any drawing: find the kinds with a level left, draw some into
 * the record's options, then apply the chosen one.
 */
#include "game/economy/UpgradeOffer.h"

#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "game/CampaignState.h"

std::vector<AugmentType> UpgradableTypes(const AugmentList& record, const AugmentTable& table)
{
    std::vector<AugmentType> kinds;
    // With two levels, level 0 passes (0 + 2 <= 2) and level 1 does not (3 > 2). Adding 2, not
    // subtracting it from the unsigned size, avoids wrapping on an empty level map.
    for (const auto& [type, augment] : table)
        if (static_cast<std::size_t>(record.LevelOf(type)) + 2 <= augment.levels.size())
            kinds.push_back(type);
    return kinds;
}

bool OfferUpgrades(AugmentList& record, const AugmentTable& table, int count)
{
    if (!record.options.empty())
        return true;
    std::vector<AugmentType> left = UpgradableTypes(record, table);
    if (left.empty())
        return false;
    while (static_cast<int>(record.options.size()) < count && !left.empty())
    {
        const auto drawn = static_cast<std::size_t>(RandomInt(0, static_cast<int>(left.size()) - 1));
        record.options.push_back(left[drawn]);
        // Removing the drawn kind prevents repeats; the loop ends early when none are left.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    return true;
}

void PickUpgrade(AugmentList& record, std::size_t card)
{
    if (card >= record.options.size())
        return;
    // Must come before the clear below, which empties the list this reads.
    ++record.levels[record.options[card]];
    optionPicked = true;
    record.options.clear();
}

std::string CardText(const std::string& description)
{
    std::string text;
    text.reserve(description.size());
    for (std::size_t i = 0; i < description.size(); ++i)
    {
        // "+50%%" becomes "+50%"; a single "%" is kept.
        text += description[i];
        if (description[i] == '%' && i + 1 < description.size() && description[i + 1] == '%')
            ++i;
    }
    return text;
}
