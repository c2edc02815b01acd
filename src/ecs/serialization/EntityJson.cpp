#include "ecs/serialization/EntityJson.h"

#include "ecs/Entity.h"
#include "ecs/serialization/ComponentRegistry.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/JsonFields.h"

#include <filesystem>

namespace
{
// {type name: component object} in component order; only the first of a type is written.
Json WriteComponents(const Entity& entity)
{
    Json components = Json::object();
    for (const ComponentVariant& component : entity.components)
    {
        const std::string name(ComponentName(component));
        if (!components.contains(name))
            components[name] = ComponentToJson(component);
    }
    return components;
}

// Replaces the components, in file order; a name outside the 34 types fails the read.
void ReadComponents(const Json& j, Entity& entity)
{
    entity.components.clear();
    for (const auto& [name, value] : j.items())
        entity.components.push_back(ConstructComponent(name, value));
}

constexpr auto EntityFields = std::tuple{Field("pause", &Entity::pause),
                                         Field("name", &Entity::name),
                                         Custom<Entity>("components", WriteComponents, ReadComponents),
                                         Field("zLevel", &Entity::zLevel),
                                         Field("updateLevel", &Entity::updateLevel),
                                         Field("alwaysRender", &Entity::alwaysRender),
                                         Field("isDestroyed", &Entity::isDestroyed)};
}

void to_json(Json& j, const Entity& entity)
{
    WriteFields(j, entity, EntityFields);
}

void from_json(const Json& j, Entity& entity)
{
    // Every other key may be left out; an entity without its components is broken.
    RequireObject(j);
    static_cast<void>(j.at("components"));
    ReadFields(j, entity, EntityFields);
}

Entity::Entity(const std::string& path)
{
    from_json(ReadJsonFile(path), *this);
    if (name.empty())
        name = std::filesystem::path(path).stem().string();
}
