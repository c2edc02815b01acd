#pragma once

#include "engine/Json.h"
#include "game/economy/AugmentLevel.h"

#include <cstdint>
#include <map>

// The levels of one upgrade kind. Level 0 is the state before any pick; the highest level
// is the number of levels minus 1.
struct Augment
{
    std::map<std::int32_t, AugmentLevel> levels;

    // The record of that level; a missing level is logged and yields the neutral default.
    const AugmentLevel& operator[](std::int32_t level) const;
};

// The neutral record: value 1 and placeholder texts.
const AugmentLevel& DefaultAugmentLevel();

// {"levels": [[level, level object], ...]} in ascending level order. A level read from
// the file updates the record already held for it (a fresh default one otherwise).
void to_json(Json& j, const Augment& augment);
void from_json(const Json& j, Augment& augment);
