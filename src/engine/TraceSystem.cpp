#include "engine/TraceSystem.h"

#include "engine/SavePath.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

TraceSystem& TraceSystem::Get()
{
    static TraceSystem instance;
    return instance;
}

TraceSystem::TraceSystem()
{
    if (!HomeFolderKnown())
    {
        const std::string message = std::string("Error retrieving ") + HomeVariableName() + " environment variable.";
        std::fprintf(stderr, "%s\n", message.c_str());
        throw std::runtime_error(message);
    }
    // Without an application-data folder there is nowhere to log; the entry point reports
    // that and ends the game, so the log simply stays closed.
    const auto folder = SaveFolder();
    if (!folder)
        return;
    // Nor is there in a folder that cannot be written: start-up checks the folder next, says
    // why in one line and ends the game.
    const std::filesystem::path path = *folder + "trace.log";
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    file.open(path, std::ios::out | std::ios::trunc);
}

void TraceSystem::WriteLine(std::string_view text)
{
    std::lock_guard lock(mutex);
    if (!file.is_open())
        return;
    file << text << '\n';
    file.flush();
}
