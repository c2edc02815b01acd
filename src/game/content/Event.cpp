#include "game/content/Event.h"

#include <string>

void to_json(Json& j, const Event& event)
{
    j = Json::object();
    j["name"] = event.name;
    j["archetypes"] = event.archetypes;
    j["weight"] = event.weight;
}

void from_json(const Json& j, Event& event)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "name", event.name);
    ReadIfPresent(j, "archetypes", event.archetypes);
    ReadIfPresent(j, "weight", event.weight);
}
