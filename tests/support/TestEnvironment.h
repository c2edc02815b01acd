#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Every test process runs in a fresh temporary world: a save folder of its own (through
// XDG_DATA_HOME and HOME) and a private copy of the game folder as the working folder (and,
// through QUILLANE_DATA, the game folder of every game binary it starts), so
// no test writes into the repo or the user's real save folder. Images, sounds and fonts in
// the copy are links to the repo's files: a test may add or remove one, never overwrite one.
struct TestEnvironment
{
    std::string root;       // the temporary folder holding both
    std::string saveFolder; // the game's save folder inside it
    std::string gameFolder; // the copy of the game folder, also the working folder
};

// Sets the environment up once per process (called by the test main) and returns it.
const TestEnvironment& SetUpTestEnvironment();
const TestEnvironment& TestEnv();

// The repo's own game folder and build outputs, for tests that start the real binary.
std::string SourceGameFolder();
std::string GameBinaryPath();
std::string BalanceBinaryPath(); // the simulated player's program (tools/balance)
// The build folder the tests were built in (what `cmake --install` installs from).
std::string BuildTreePath();

std::string ReadWholeFile(const std::string& path);
// The text's lines, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// How many times the text holds the piece.
std::size_t CountOf(const std::string& text, const std::string& piece);
// A whole number from the environment (a budget or a seed a person may set), else the fallback.
long EnvOr(const char* name, long fallback);
