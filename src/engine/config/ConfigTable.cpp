#include "engine/config/ConfigTable.h"

#include "ecs/serialization/JsonFiles.h"
#include "engine/Trace.h"

void LoadConfig(const ConfigTable& table)
{
    Json file = Json::object();
    if (!FileExists(table.path))
        TraceFormat("Config {} not found. Creating file with default", table.path);
    else
    {
        try
        {
            file = ReadJsonFile(table.path);
        }
        catch (const Json::parse_error& error)
        {
            TraceFormat("[Error] Parsing config {} with error code of {}", table.path, error.what());
            file = Json::object();
        }
    }
    if (!file.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(file.type_name()), &file);

    for (const ConfigEntry& entry : table.entries)
    {
        if (const auto it = file.find(entry.key); it != file.end())
            entry.read(*it);
        file[entry.key] = entry.write();
    }
    WriteJsonFile(table.path, file, false);
}
