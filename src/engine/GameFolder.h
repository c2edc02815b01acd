#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game folder holds what the game reads (configs, archetypes, shaders, pictures, sounds).
// It is found from where the program is, not from where it was started, so a game started
// from a file manager, a menu or any terminal finds it.

struct GameFolderSearch
{
    std::optional<std::filesystem::path> folder; // the first place that holds the game
    std::vector<std::string> looked;             // every place tried, in order
};

// Tries, in order: the folder the QUILLANE_DATA variable names (dataVariable, null when it
// is not set); "data" beside the executable or one or two folders above it (a build tree);
// "../share/quillane" from the executable's folder (an installed tree). A folder holds the
// game when it has the game's "Entities" and "Shaders".
GameFolderSearch FindGameFolder(const char* dataVariable, const std::filesystem::path& executable);

// One line for the terminal: the game folder was not found, and where it was looked for.
std::string NoGameFolderLine(const GameFolderSearch& search);
