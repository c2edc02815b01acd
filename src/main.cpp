#include "app/GameApp.h"
#include "engine/GameFolder.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

int main()
{
    // The game reads its data relative to the working folder: it moves into the game folder
    // before it reads or writes anything.
    const GameFolderSearch search = FindGameFolder(std::getenv("QUILLANE_DATA"), ExecutablePath().value_or(""));
    if (!search.folder)
    {
        std::fprintf(stderr, "%s\n", NoGameFolderLine(search).c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::current_path(*search.folder, error);
    if (error)
    {
        std::fprintf(stderr, "Quillane could not start: its game folder %s cannot be opened (%s)\n",
                     search.folder->string().c_str(), error.message().c_str());
        return 1;
    }
    GameApp game;
    return game.Run();
}
