#pragma once

#include "engine/Json.h"

#include <memory>
#include <string>

class Entity;

// Parses a JSON file; comments are allowed. A missing, empty or malformed file raises the
// JSON library's parse error. Creates the file's folder if it is missing.
Json ReadJsonFile(const std::string& path);

// Writes JSON with 2-space indentation and no trailing newline, creating the folder.
// The write goes to a temporary file in the same folder that reaches the disk before it
// replaces the target, so neither a failure part-way nor a power cut leaves a truncated
// file behind. Throws std::filesystem::filesystem_error with the system's reason.
void WriteJsonFile(const std::string& path, const Json& json, bool announce);

// Removes the temporaries ("*.tmp") that a write cut short by a crash left in the folder and
// its subfolders (the files they were meant to replace are whole); how many went.
int RemoveStaleTemporaries(const std::string& folder);

void SaveEntity(const Entity& entity, const std::string& path);
// Reads an entity file and runs its Load walk; the caller initialises and owns it.
std::unique_ptr<Entity> LoadEntity(const std::string& path);

bool FileExists(const std::string& path);
bool SaveFileExists(const std::string& relativePath);
// True when a file was removed, false when there was none.
bool RemoveSaveFile(const std::string& relativePath);
