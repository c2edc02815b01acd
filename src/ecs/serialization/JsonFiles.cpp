#include "ecs/serialization/JsonFiles.h"

#include "ecs/Entity.h"
#include "ecs/serialization/EntityJson.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
void CreateParentFolder(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent))
        fs::create_directories(parent);
}
}

Json ReadJsonFile(const std::string& path)
{
    CreateParentFolder(path);
    std::ifstream file(path, std::ios::binary);
    try
    {
        return Json::parse(file, nullptr, true, true);
    }
    // A number too large for a double ("1e99999") is the one malformed text the parser
    // reports as out of range; it is as unreadable as any other.
    catch (const Json::out_of_range& error)
    {
        throw Json::parse_error::create(101, 0, error.what(), nullptr);
    }
}

void WriteJsonFile(const std::string& path, const Json& json, bool announce)
{
    if (announce)
        TraceFormat("Saving JSON to file {}", path);
    CreateParentFolder(path);
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
    const std::string temporary = path + ".tmp";
    {
        errno = 0;
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        // The stream keeps no reason of its own; the system's is still in errno (read-only,
        // no space, permission), and the input/output error stands in when there is none.
        if (!file)
            throw fs::filesystem_error("write", temporary,
                                       errno != 0 ? std::error_code(errno, std::generic_category())
                                                  : std::make_error_code(std::errc::io_error));
    }
    fs::rename(temporary, path);
}

void SaveEntity(const Entity& entity, const std::string& path)
{
    TraceFormat("Saving Entity {} to file {}", entity.name, path);
    WriteJsonFile(path, Json(entity), false);
}

std::unique_ptr<Entity> LoadEntity(const std::string& path)
{
    TraceFormat("Loading Entity from file {}", path);
    auto entity = std::make_unique<Entity>(path);
    entity->Load();
    return entity;
}

bool FileExists(const std::string& path)
{
    return fs::exists(path);
}

bool SaveFileExists(const std::string& relativePath)
{
    return FileExists(SavePath(relativePath));
}

bool RemoveSaveFile(const std::string& relativePath)
{
    return fs::remove(SavePath(relativePath));
}
