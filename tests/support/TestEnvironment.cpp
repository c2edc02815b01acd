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
}

std::string SourceGameFolder()
{
    return QUILLANE_GAME_FOLDER;
}

std::string GameBinaryPath()
{
    return QUILLANE_GAME_BINARY;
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
    fs::copy(SourceGameFolder(), environment.gameFolder, fs::copy_options::recursive);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("HOME", environment.root.c_str(), 1);
    fs::current_path(environment.gameFolder);
    return environment;
}

const TestEnvironment& TestEnv()
{
    return environment;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
