#pragma once

#include "engine/Json.h"

#include <string>
#include <vector>

// One way an event group can play out: the archetypes made together when it is chosen,
// and its share of the group's draws.
struct Event
{
    std::string name;
    std::vector<std::string> archetypes;
    float weight = 1.0f;

    bool operator==(const Event&) const = default;
};

void to_json(Json& j, const Event& event);
// Keys missing from the object keep the event's values.
void from_json(const Json& j, Event& event);
