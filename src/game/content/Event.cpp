#include "game/content/Event.h"

void to_json(Json& j, const Event& event)
{
    j = Json::object();
    j["name"] = event.name;
    j["archetypes"] = event.archetypes;
    j["weight"] = event.weight;
}

void from_json(const Json& j, Event& event)
{
    ReadIfPresent(j, "name", event.name);
    ReadIfPresent(j, "archetypes", event.archetypes);
    ReadIfPresent(j, "weight", event.weight);
}
