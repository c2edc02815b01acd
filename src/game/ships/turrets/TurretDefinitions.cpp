#include "game/ships/turrets/TurretDefinitions.h"

#include "ecs/serialization/JsonFiles.h"

std::vector<std::unique_ptr<TurretDefinition>> turretDefinitions;

void LoadTurretDefinitions(const std::string& path)
{
    const Json file = ReadJsonFile(path);
    for (const auto& [name, value] : file.items())
    {
        TurretDefinition read;
        from_json(value, read);
        read.name = name;
        if (TurretDefinition* known = FindTurretDefinition(name))
            *known = std::move(read);
        else
            turretDefinitions.push_back(std::make_unique<TurretDefinition>(std::move(read)));
    }
}

TurretDefinition* FindTurretDefinition(std::string_view name)
{
    for (const auto& definition : turretDefinitions)
        if (definition->name == name)
            return definition.get();
    return nullptr;
}
