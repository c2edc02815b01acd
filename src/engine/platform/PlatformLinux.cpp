#include "engine/platform/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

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

std::optional<std::string> ExecutablePath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty())
        return std::nullopt;
    return path.string();
}

namespace
{
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...)
{
}
}

void QuietSystemSoundLibrary()
{
    // The sound library loads ALSA at run time, if the machine has it; this handle keeps it
    // loaded, so the handler stays set for whoever opens it next.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(DropAlsaMessage);
}

const char* HomeVariableName()
{
    return "HOME";
}

bool HomeFolderKnown()
{
    return std::getenv(HomeVariableName()) != nullptr;
}

namespace
{
// A write that failed takes its temporary with it: on a full disk a part-written copy would
// only keep the space the next try needs.
[[noreturn]] void Fail(const char* what, const std::string& temporary, int error)
{
    unlink(temporary.c_str());
    throw std::filesystem::filesystem_error(what, temporary, std::error_code(error, std::generic_category()));
}
}

void WriteFileDurably(const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        Fail("write", temporary, errno);
    std::size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
        {
            const int error = step < 0 ? errno : EIO;
            close(file);
            Fail("write", temporary, error);
        }
        written += static_cast<std::size_t>(step);
    }
    if (fsync(file) != 0)
    {
        const int error = errno;
        close(file);
        Fail("write", temporary, error);
    }
    if (close(file) != 0)
        Fail("write", temporary, errno);
    if (rename(temporary.c_str(), path.c_str()) != 0)
        Fail("rename", temporary, errno);
    // The rename is an entry of the folder: it reaches the disk with the folder.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int folder = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        fsync(folder);
        close(folder);
    }
}
