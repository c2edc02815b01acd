/*
 * Builds save paths by joining the application-data folder, the fixed suffix and a relative name.
 */
#include "engine/SavePath.h"

#include "engine/FrameState.h"
#include "engine/Trace.h"
#include "engine/platform/Platform.h"

namespace
{
// Folder names are limited to the classic Windows path length.
constexpr std::size_t MaxFolderLength = 260;
}

std::optional<std::string> SaveFolder()
{
    const auto folder = RoamingAppDataFolder();
    if (!folder)
        return std::nullopt;
    return folder->substr(0, MaxFolderLength) + std::string(SaveFolderSuffix);
}

std::string SavePath(std::string_view relativePath)
{
    auto folder = SaveFolder();
    if (!folder)
    {
        Trace("Error reading Appdata folder. Setting gameActive to false");
        gameActive = false;
        // Still yields a path, though one starting at the root because the suffix begins with a
        // slash; clearing gameActive ends the main loop at its next check.
        folder = std::string(SaveFolderSuffix);
    }
    return *folder + std::string(relativePath);
}
