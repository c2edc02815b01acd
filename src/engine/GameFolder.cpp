/*
 * Tests candidate folders in a fixed order and keeps the first that holds the game, noting each
 * one tried so a failed search can be told in one line.
 */
#include "engine/GameFolder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace
{
bool HoldsTheGame(const fs::path& folder)
{
    // Given an error code, is_directory returns false instead of throwing, so an unreadable place
    // merely fails the test.
    std::error_code error;
    return fs::is_directory(folder / "Entities", error) && fs::is_directory(folder / "Shaders", error);
}

// The path as a player would read it: without "." and "..", whether it exists or not.
fs::path Plain(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}
}

GameFolderSearch FindGameFolder(const char* dataVariable, const fs::path& executable)
{
    GameFolderSearch search;
    const auto tryFolder = [&search](const fs::path& candidate)
    {
        const fs::path folder = Plain(candidate);
        search.looked.push_back(folder.string());
        // Later candidates are still listed, but never replace the first match.
        if (!search.folder && HoldsTheGame(folder))
            search.folder = folder;
    };
    if (dataVariable != nullptr && dataVariable[0] != '\0')
        tryFolder(dataVariable);
    else
        search.looked.push_back("QUILLANE_DATA (not set)");
    if (!executable.empty())
    {
        const fs::path beside = executable.parent_path();
        // From /a/build/bin/game this tries /a/build/bin/data, /a/build/data, /a/data and
        // /a/build/share/quillane.
        tryFolder(beside / "data");
        tryFolder(beside.parent_path() / "data");
        tryFolder(beside.parent_path().parent_path() / "data");
        tryFolder(beside / ".." / "share" / "quillane");
    }
    return search;
}

std::string NoGameFolderLine(const GameFolderSearch& search)
{
    std::string line = "Quillane could not start: its game folder was not found in ";
    // Three places read "a, b or c"; testing i == 0 first keeps a lone place free of "or".
    for (std::size_t i = 0; i < search.looked.size(); ++i)
        line += (i == 0 ? "" : i + 1 == search.looked.size() ? " or " : ", ") + search.looked[i];
    return line;
}
