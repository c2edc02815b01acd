/*
 * Answers the game's questions to the system through the Win32 API, passing paths to it as wide
 * strings and handing them back as UTF-8 with forward slashes. The two path lookups report failure
 * as an empty optional, while the durable write throws. That write goes through a temporary file
 * in strict order: write, flush, close, rename.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <shlobj.h>
#include <system_error>
#include <windows.h>

std::optional<std::string> RoamingAppDataFolder()
{
    PWSTR wide = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &wide)))
    {
        CoTaskMemFree(wide);
        return std::nullopt;
    }
    char narrow[MAX_PATH] = {};
    // The length -1 makes the count include the terminator, so 0 can only mean failure, such as a
    // path whose UTF-8 form does not fit the buffer.
    const int written = WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, MAX_PATH, nullptr, nullptr);
    CoTaskMemFree(wide);
    if (written == 0)
        return std::nullopt;
    std::string folder(narrow);
    // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so this never alters part of
    // one.
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    return folder;
}

std::optional<std::string> ExecutablePath()
{
    std::wstring wide(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
        if (length == 0)
            return std::nullopt;
        // A cut path returns the full buffer size, so only a smaller length proves it fitted. A
        // path of 300 characters fills 260, then fits in 520 and is trimmed to 300.
        if (length < wide.size())
        {
            wide.resize(length);
            break;
        }
        wide.resize(wide.size() * 2); // the path was cut short
    }
    const std::u8string utf8 = std::filesystem::path(wide).generic_u8string();
    return std::string(utf8.begin(), utf8.end());
}

void QuietSystemSoundLibrary()
{
    // Windows' sound system writes nothing to the terminal.
}

const char* HomeVariableName()
{
    return "USERPROFILE";
}

bool HomeFolderKnown()
{
    return std::getenv(HomeVariableName()) != nullptr;
}

namespace
{
// A write that failed takes its temporary with it: on a full disk a part-written copy would
// only keep the space the next try needs.
[[noreturn]] void Fail(const char* what, const std::string& temporary, DWORD error)
{
    DeleteFileW(std::filesystem::path(temporary).wstring().c_str());
    throw std::filesystem::filesystem_error(what, temporary,
                                            std::error_code(static_cast<int>(error), std::system_category()));
}
}

void WriteFileDurably(const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".tmp";
    const std::wstring wideTemporary = std::filesystem::path(temporary).wstring();
    HANDLE file =
        CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        Fail("write", temporary, GetLastError());
    std::size_t written = 0;
    while (written < bytes.size())
    {
        // WriteFile counts in a DWORD, so larger data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three rounds.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        DWORD step = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &step, nullptr) || step == 0)
        {
            // The error is read before CloseHandle can overwrite it, and the handle is closed
            // before Fail, because a file opened without sharing cannot be deleted while open.
            const DWORD error = GetLastError();
            CloseHandle(file);
            Fail("write", temporary, error);
        }
        written += step;
    }
    if (!FlushFileBuffers(file))
    {
        const DWORD error = GetLastError();
        CloseHandle(file);
        Fail("write", temporary, error);
    }
    // The handle denies sharing, so it must be closed before the file can be renamed.
    CloseHandle(file);
    // Write-through: the rename has reached the disk when the call returns.
    if (!MoveFileExW(wideTemporary.c_str(), std::filesystem::path(path).wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail("rename", temporary, GetLastError());
}
