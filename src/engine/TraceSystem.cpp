#include "engine/TraceSystem.h"

#include "engine/SavePath.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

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
    const std::filesystem::path path = *folder + "trace.log";
    if (!std::filesystem::exists(path.parent_path()))
        std::filesystem::create_directories(path.parent_path());
    file.open(path, std::ios::out | std::ios::trunc);
    if (!file.is_open())
        throw std::runtime_error("Error opening trace file");
}

void TraceSystem::WriteLine(std::string_view text)
{
    std::lock_guard lock(mutex);
    if (!file.is_open())
        return;
    file << text << '\n';
    file.flush();
}
