/*
 * Reads and writes whole JSON files, keeps copies of damaged ones and looks after files under the
 * save path. Reading and writing both create the parent folder first, and writing hands the
 * finished text to WriteFileDurably. KeepDamagedCopy supplies dated names, CopyToFreeName tries
 * them in turn, and the outcome goes to the trace, not to the caller.
 */
#include "engine/DiskFiles.h"

#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/platform/Platform.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
void CreateParentFolder(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "a.json" has an empty parent, which leaves nothing to create.
    if (!parent.empty() && !fs::exists(parent))
        fs::create_directories(parent);
}
}

Json ReadJsonFile(const std::string& path)
{
    CreateParentFolder(path);
    std::ifstream file(path, std::ios::binary);
    try
    {
        // The two flags keep exceptions on and let comments through. A file that did not open
        // yields no bytes, so it ends in the same parse error as an empty one.
        return Json::parse(file, nullptr, true, true);
    }
    // A number too large for a double ("1e99999") is the one malformed text the parser
    // reports as out of range; it is as unreadable as any other.
    catch (const Json::out_of_range& error)
    {
        throw Json::parse_error::create(101, 0, error.what(), nullptr);
    }
}

void WriteJsonFile(const std::string& path, const Json& json, bool announce)
{
    if (announce)
        TraceFormat("Saving JSON to file {}", path);
    CreateParentFolder(path);
    // With the replace handler, a string that is not valid UTF-8 gets replacement characters
    // instead of making dump throw and losing the whole save.
    WriteFileDurably(path, json.dump(2, ' ', false, Json::error_handler_t::replace));
}

int RemoveStaleTemporaries(const std::string& folder)
{
    int removed = 0;
    std::error_code error;
    // Each increment sets error afresh, so a file that cannot be removed is left uncounted and the
    // walk goes on; only a failing step of the walk itself ends it. A folder that cannot be opened
    // gives 0.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".tmp" && it->is_regular_file(error) && fs::remove(it->path(), error))
            ++removed;
    return removed;
}

std::optional<std::string> WhyUnreadable(const std::string& path)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return std::nullopt;
    // Opening is not enough: a folder opens on some systems and fails only when read.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // EACCES stands in when fopen fails without setting errno, so the caller still gets a reason.
    if (file == nullptr)
        return std::generic_category().message(errno != 0 ? errno : EACCES);
    char byte = 0;
    // A short read alone may just mean an empty file, which counts as readable; ferror tells a
    // real failure apart.
    const bool failed = std::fread(&byte, 1, 1, file) != 1 && std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int reason = errno;
    std::fclose(file);
    if (failed)
        return std::generic_category().message(reason != 0 ? reason : EIO);
    return std::nullopt;
}

std::string TodayUtc()
{
    return fmt::format("{:%F}", fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
}

std::optional<std::string> CopyToFreeName(const std::string& from, const std::function<std::string(int copy)>& nameOf,
                                          int limit, std::string& why)
{
    std::error_code error;
    for (int copy = 1; copy <= limit; ++copy)
    {
        const std::string target = nameOf(copy);
        if (fs::exists(target, error))
            continue;
        if (fs::copy_file(from, target, fs::copy_options::none, error))
            return target;
        // A failed copy ends the search instead of trying further names, and error keeps its
        // reason for the message below.
        break;
    }
    // When each name up to the limit was taken, error is clear and the limit itself becomes the
    // reason.
    why = error ? error.message() : "too many copies today";
    return std::nullopt;
}

void KeepDamagedCopy(const std::string& path)
{
    // Past this many copies of one file in a day, more would only fill the disk.
    constexpr int MaxCopiesPerDay = 100;
    const fs::path original(path);
    const std::string date = TodayUtc();
    const auto nameOf = [&](int copy)
    {
        const std::string counter = copy > 1 ? " (" + std::to_string(copy) + ")" : "";
        return (original.parent_path() /
                (original.stem().string() + " (damaged " + date + ")" + counter + original.extension().string()))
            .string();
    };
    std::string why;
    if (const std::optional<std::string> kept = CopyToFreeName(path, nameOf, MaxCopiesPerDay, why))
        TraceFormat("The damaged {} is kept as {}", path, *kept);
    else
        TraceFormat("[ERROR] The damaged {} could not be kept: {}", path, why);
}

bool FileExists(const std::string& path)
{
    return fs::exists(path);
}

bool SaveFileExists(const std::string& relativePath)
{
    return FileExists(SavePath(relativePath));
}

bool RemoveSaveFile(const std::string& relativePath)
{
    // This overload throws when the system refuses the removal, so false is left to mean that
    // there was no file.
    return fs::remove(SavePath(relativePath));
}
