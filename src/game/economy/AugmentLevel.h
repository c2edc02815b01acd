#pragma once

#include "engine/Json.h"

#include <string>

// One level of one upgrade: the value other systems apply and what the cards show. A
// default-constructed level is the record handed out when a lookup misses, so its value
// is the neutral 1.
struct AugmentLevel
{
    float value = 1.0f;
    std::string name = "Default Name";
    std::string description = "Default Description"; // printf-style: "%%" shows as "%"
    std::string largeIconPath = "Default Filepath";  // 190 x 100
    std::string smallIconPath;                       // 153 x 100
};

// {"value", "name", "description", "imagefilepath", "imagefilepath_small"}; every key
// optional on read.
void to_json(Json& j, const AugmentLevel& level);
void from_json(const Json& j, AugmentLevel& level);
