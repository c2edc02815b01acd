#include "ecs/serialization/EntityJson.h"

#include "ecs/Entity.h"
#include "ecs/serialization/ComponentRegistry.h"
#include "ecs/serialization/JsonFiles.h"

#include <filesystem>

void to_json(Json& j, const Entity& entity)
{
    j = Json::object();
    j["pause"] = entity.pause;
    j["name"] = entity.name;
    Json components = Json::object();
    for (const ComponentVariant& component : entity.components)
    {
        const std::string name(ComponentName(component));
        if (!components.contains(name))
            components[name] = ComponentToJson(component);
    }
    j["components"] = std::move(components);
    j["zLevel"] = entity.zLevel;
    j["updateLevel"] = entity.updateLevel;
    j["alwaysRender"] = entity.alwaysRender;
    j["isDestroyed"] = entity.isDestroyed;
}

void from_json(const Json& j, Entity& entity)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    entity.pause = j.value("pause", entity.pause);
    entity.name = j.value("name", entity.name);
    entity.components.clear();
    for (const auto& [name, value] : j.at("components").items())
        entity.components.push_back(ConstructComponent(name, value));
    entity.zLevel = j.value("zLevel", entity.zLevel);
    entity.updateLevel = j.value("updateLevel", entity.updateLevel);
    entity.alwaysRender = j.value("alwaysRender", entity.alwaysRender);
    entity.isDestroyed = j.value("isDestroyed", entity.isDestroyed);
}

Entity::Entity(const std::string& path)
{
    from_json(ReadJsonFile(path), *this);
    if (name.empty())
        name = std::filesystem::path(path).stem().string();
}
