/*
 * Finds the data folder from environment variables and makes sure it exists.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::optional<std::string> RoamingAppDataFolder()
{
    std::string folder;
    // An empty variable is treated like an unset one and falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '\0')
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        folder = std::string(home) + "/.local/share";
    else
        return std::nullopt;

    std::error_code error;
    // The error_code overload reports failure instead of throwing; a folder that already exists is
    // no error.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error))
        return std::nullopt;
    return folder;
}

const char* HomeVariableName()
{
    return "HOME";
}

bool HomeFolderKnown()
{
    return std::getenv(HomeVariableName()) != nullptr;
}
