#include "ecs/serialization/JsonFiles.h"

#include "ecs/Entity.h"
#include "ecs/serialization/EntityJson.h"
#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/platform/Platform.h"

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
    WriteFileDurably(path, json.dump(2, ' ', false, Json::error_handler_t::replace));
}

int RemoveStaleTemporaries(const std::string& folder)
{
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".tmp" && it->is_regular_file(error) && fs::remove(it->path(), error))
            ++removed;
    return removed;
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
