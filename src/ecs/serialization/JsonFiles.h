#pragma once

#include "engine/DiskFiles.h"

#include <memory>
#include <string>

class Entity;

// Writes an entity as JSON to the file.
void SaveEntity(const Entity& entity, const std::string& path);
// Reads an entity file and runs its Load walk; the caller initialises and owns it.
std::unique_ptr<Entity> LoadEntity(const std::string& path);
