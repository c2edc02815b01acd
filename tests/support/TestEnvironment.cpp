#include "support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
TestEnvironment environment;

// Images, sounds and fonts are most of the game folder's bytes and no test writes into an
// existing one, so they are linked rather than copied; everything else (configs, archetypes,
// shaders) is copied, so a test may change it freely. Every folder is a real one, so new
// files land in the copy.
bool IsMedia(const fs::path& file)
{
    const std::string extension = file.extension().string();
    for (const char* media : {".png", ".mp3", ".wav", ".ogg", ".ttf", ".otf"})
        if (extension == media)
            return true;
    return false;
}

void CopyGameFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (IsMedia(entry.path()))
            fs::create_symlink(fs::absolute(entry.path()), target);
        else
            fs::copy_file(entry.path(), target);
    }
}
}

std::string SourceGameFolder()
{
    return QUILLANE_GAME_FOLDER;
}

std::string BuildTreePath()
{
    return QUILLANE_BUILD_TREE;
}

std::string GameBinaryPath()
{
    return QUILLANE_GAME_BINARY;
}

std::string BalanceBinaryPath()
{
    return QUILLANE_BALANCE_BINARY;
}

const TestEnvironment& SetUpTestEnvironment()
{
    char pattern[] = "/tmp/quillane-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    environment.root = pattern;
    const std::string dataHome = environment.root + "/appdata";
    environment.saveFolder = dataHome + "/Morvale/Quillane/";
    environment.gameFolder = environment.root + "/game";
    fs::create_directories(dataHome);
    CopyGameFolder(SourceGameFolder(), environment.gameFolder);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("HOME", environment.root.c_str(), 1);
    // The real binary finds its game folder by this name before it looks beside itself.
    setenv("QUILLANE_DATA", environment.gameFolder.c_str(), 1);
    fs::current_path(environment.gameFolder);
    return environment;
}

const TestEnvironment& TestEnv()
{
    return environment;
}

long EnvOr(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : fallback;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::size_t CountOf(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}
