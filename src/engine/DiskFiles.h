#pragma once

// Files on disk: JSON read and written whole, files that cannot be read, kept copies of
// damaged ones, and the save folder's files.

#include "engine/Json.h"

#include <functional>
#include <optional>
#include <string>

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

// Why a file that is there cannot be read (the system's reason: permission denied, is a
// directory, ...), or nothing when it reads or is not there. A file the game cannot read
// is not a damaged file, and it is never written over.
std::optional<std::string> WhyUnreadable(const std::string& path);

// Today's date in UTC, as YYYY-MM-DD: the kept copies of damaged files are named by it.
std::string TodayUtc();

// Copies `from` to the first of nameOf(1), nameOf(2), ... nameOf(limit) that is not there yet,
// so a copy never overwrites another; the copy's path, or nothing with the reason in why.
std::optional<std::string> CopyToFreeName(const std::string& from, const std::function<std::string(int copy)>& nameOf,
                                          int limit, std::string& why);

// Copies a damaged file the game is about to replace to "<name> (damaged <date>).json"
// beside it (" (2)" and on for more in a day), so edits in it are never lost. Says in the
// trace where the copy went, or why there is none.
void KeepDamagedCopy(const std::string& path);

bool FileExists(const std::string& path);
bool SaveFileExists(const std::string& relativePath);
// True when a file was removed, false when there was none.
bool RemoveSaveFile(const std::string& relativePath);
