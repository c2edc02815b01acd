/*
 * Saves an entity as JSON and loads one back, tracing each. The constructor only reads the fields,
 * so LoadEntity calls Load afterwards.
 */
#include "ecs/serialization/JsonFiles.h"

#include "ecs/Entity.h"
#include "ecs/serialization/EntityJson.h"
#include "engine/Trace.h"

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
