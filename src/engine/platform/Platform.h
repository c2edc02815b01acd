#pragma once

#include <optional>
#include <string>

// The few things the game asks of the operating system. Everything that differs between
// Linux and Windows lives behind these functions.

// The user's roaming application-data folder, created when missing.
// Linux: $XDG_DATA_HOME, else $HOME/.local/share. Windows: FOLDERID_RoamingAppData.
std::optional<std::string> RoamingAppDataFolder();

// The environment variable that names the user's home folder ("HOME" or "USERPROFILE").
const char* HomeVariableName();

// Whether the home-folder variable is set.
bool HomeFolderKnown();
