#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save folder under the user's roaming application-data folder.
inline constexpr std::string_view SaveFolderSuffix = "/Morvale/Quillane/";

// The save folder with its trailing slash, or nothing when the application-data folder is
// unavailable. Writes no trace, so the trace log itself can use it.
std::optional<std::string> SaveFolder();

// Relative path -> its place in the save folder, by plain concatenation.
std::string SavePath(std::string_view relativePath);
