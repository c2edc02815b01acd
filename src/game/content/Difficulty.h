#pragma once

#include "engine/Json.h"

#include <cstdint>

// How hard a station is. None stands for "any difficulty" in the event tables.
enum class Difficulty : std::int32_t
{
    None = -1,
    Easy = 0,
    Normal = 1,
    Hard = 2,
};

// An unknown name reads as None, and a value outside the four is written as "None".
NLOHMANN_JSON_SERIALIZE_ENUM(Difficulty, {
                                             {Difficulty::None, "None"},
                                             {Difficulty::Easy, "Easy"},
                                             {Difficulty::Normal, "Normal"},
                                             {Difficulty::Hard, "Hard"},
                                         })
