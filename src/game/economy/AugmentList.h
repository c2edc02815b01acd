#pragma once

#include "engine/Json.h"
#include "game/economy/Augment.h"
#include "game/economy/AugmentType.h"

#include <cstdint>
#include <map>
#include <vector>

// The upgrade table of the balancing file: every kind the game offers, with its levels.
using AugmentTable = std::map<AugmentType, Augment>;

// A ship's upgrades: how far each kind has been picked and which cards are on offer.
// Every multiplier the game applies is looked up through it.
class AugmentList
{
public:
    std::map<AugmentType, std::int32_t> levels; // kinds never picked are absent (level 0)
    std::vector<AugmentType> options;           // cards on offer; empty when no pick is pending

    // The picked level's record of that kind in the balancing table (level 0 when never
    // picked). A kind the table lacks, or a level it lacks, is logged and yields the
    // neutral record, value 1.
    const AugmentLevel& operator[](AugmentType type) const;
    const AugmentLevel& Lookup(AugmentType type, const AugmentTable& table) const;

    // The value of the picked level; 1 when the table has no such record.
    float Value(AugmentType type) const { return (*this)[type].value; }

    std::int32_t LevelOf(AugmentType type) const;
};

// {"levels": [[kind name, level], ...], "options": [kind name, ...], "optionPicked"}.
// "levels" lists every kind of the balancing table in kind order, 0 for kinds never
// picked. "optionPicked" is the game's one pending-pick flag, written from and read into
// the global of that name.
void to_json(Json& j, const AugmentList& list);
void from_json(const Json& j, AugmentList& list);
