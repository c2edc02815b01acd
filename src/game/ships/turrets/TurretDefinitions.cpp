/*
 * Keeps the turret definitions in one global list, filled from a JSON file and searched by name.
 * Loading parses the whole file first, then reads each entry into a record of its own and moves it
 * into the list only once it was read without error. A failed file therefore changes nothing, and
 * a failed entry loses only itself.
 */
#include "game/ships/turrets/TurretDefinitions.h"

#include "ecs/serialization/JsonFiles.h"
#include "engine/Trace.h"

std::vector<std::unique_ptr<TurretDefinition>> turretDefinitions;

void LoadTurretDefinitions(const std::string& path)
{
    Json file;
    try
    {
        file = ReadJsonFile(path);
    }
    catch (const Json::exception& error)
    {
        TraceFormat("[ERROR] Turrets file {} could not be read ({}); keeping the turrets known", path, error.what());
        return;
    }
    if (!file.is_object())
    {
        TraceFormat("[ERROR] Turrets file {} holds a {}, not an object; keeping the turrets known", path,
                    file.type_name());
        return;
    }
    for (const auto& [name, value] : file.items())
    {
        TurretDefinition read;
        try
        {
            from_json(value, read);
        }
        catch (const Json::exception& error)
        {
            TraceFormat("[ERROR] Turret \"{}\" in {} could not be read ({}); skipped", name, path, error.what());
            continue;
        }
        // Set after from_json, so the key in the file decides the name whatever the entry holds.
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
