/*
 * Asks the Windows shell for the roaming folder and returns it as UTF-8 with forward slashes.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <shlobj.h>
#include <windows.h>

std::optional<std::string> RoamingAppDataFolder()
{
    PWSTR wide = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &wide)))
    {
        // The shell API asks for this free on failure too, and freeing null does nothing.
        CoTaskMemFree(wide);
        return std::nullopt;
    }
    char narrow[MAX_PATH] = {};
    // The length -1 converts up to and including the terminator; a path that does not fit the
    // buffer gives 0 and so nullopt.
    const int written = WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, MAX_PATH, nullptr, nullptr);
    CoTaskMemFree(wide);
    if (written == 0)
        return std::nullopt;
    std::string folder(narrow);
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    return folder;
}

const char* HomeVariableName()
{
    return "USERPROFILE";
}

bool HomeFolderKnown()
{
    return std::getenv(HomeVariableName()) != nullptr;
}
