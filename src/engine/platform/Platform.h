#pragma once

#include <optional>
#include <string>
#include <string_view>

// The few things the game asks of the operating system. Everything that differs between
// Linux and Windows lives behind these functions.

// The user's roaming application-data folder, created when missing.
// Linux: $XDG_DATA_HOME, else $HOME/.local/share. Windows: FOLDERID_RoamingAppData.
std::optional<std::string> RoamingAppDataFolder();

// The running program's own file, as an absolute path; nothing when the system cannot say.
// Linux: /proc/self/exe. Windows: GetModuleFileNameW.
std::optional<std::string> ExecutablePath();

// Keeps the system's sound libraries from writing to the terminal while the game looks for a
// sound device (Linux: the ALSA library's messages go to a handler that drops them). Call it
// before the sound device is opened; the game says itself what it found.
void QuietSystemSoundLibrary();

// The environment variable that names the user's home folder ("HOME" or "USERPROFILE").
const char* HomeVariableName();

// Whether the home-folder variable is set.
bool HomeFolderKnown();

// Replaces the file with the bytes so that a crash or a power cut at any moment leaves the
// old file or the new one whole: the bytes go to path + ".tmp", reach the disk, and the
// temporary is renamed over the file (and, where the system allows, the rename reaches the
// disk too). Throws std::filesystem::error with the system's reason; the old file is then
// left as it was.
void WriteFileDurably(const std::string& path, std::string_view bytes);
