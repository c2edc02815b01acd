#include "engine/config/ConfigTable.h"

#include "engine/DiskFiles.h"
#include "engine/Trace.h"

#include <exception>
#include <optional>
#include <string>

void LoadConfig(const ConfigTable& table)
{
    if (const std::optional<std::string> why = WhyUnreadable(table.path))
    {
        TraceFormat("[Error] Config {} cannot be read ({}); playing with its defaults and leaving the file as it is",
                    table.path, *why);
        return;
    }
    Json file = Json::object();
    // A damaged file must not stop the game at every start: what cannot be read is reported,
    // keeps its default and is written back sound, the damaged file kept beside it.
    bool damaged = false;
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
            damaged = true;
        }
    }
    if (!file.is_object())
    {
        TraceFormat("[Error] Config {} holds a {}, not an object; writing the defaults", table.path, file.type_name());
        file = Json::object();
        damaged = true;
    }

    for (const ConfigEntry& entry : table.entries)
    {
        if (const auto it = file.find(entry.key); it != file.end())
            try
            {
                entry.read(*it);
            }
            catch (const Json::exception& error)
            {
                TraceFormat("[Error] Config {}: \"{}\" cannot be read ({}); keeping the default", table.path, entry.key,
                            error.what());
                damaged = true;
            }
        file[entry.key] = entry.write();
    }
    if (damaged)
        KeepDamagedCopy(table.path);
    // The values are read; a folder that cannot be written only keeps the file as it was.
    try
    {
        WriteJsonFile(table.path, file, false);
    }
    catch (const std::exception& failure)
    {
        TraceFormat("[Error] Config {} could not be written back, play goes on with what was read: {}", table.path,
                    failure.what());
    }
}
