#pragma once

#include "support/TestEnvironment.h"

#include <string>
#include <vector>

// The real game binary in a process of its own, on the (virtual) display, with its own save
// folder and its standard output in a file: the way a player starts it. Input reaches it
// through the X server (support/XInput.h).
class GameProcess
{
public:
    // Starts the game in the test's copy of the game folder; extraEnvironment entries are
    // "NAME=value". Another binary (an installed one) and the folder it starts in may be given.
    explicit GameProcess(const std::string& label, const std::vector<std::string>& extraEnvironment = {},
                         const std::string& binary = GameBinaryPath(),
                         const std::string& workingFolder = TestEnv().gameFolder);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0; }
    // Waits up to the given seconds for the game's window to show.
    bool WaitForWindow(double seconds);
    // Waits up to the given seconds for a line of standard output that contains the text,
    // counting only lines after the first `after` lines. The number of lines read when it
    // appeared, or -1.
    int WaitForOutput(const std::string& text, double seconds, int after = 0);
    std::vector<std::string> OutputLines() const;
    std::vector<std::string> TraceLines() const;
    // The whole screen, saved as a PNG in the test's folder (and kept in
    // $QUILLANE_SCREENSHOTS when that is set). False when no picture could be taken.
    bool Screenshot(const std::string& name) const;
    // The screen as it is now, read straight from the X server: rows top first, 0xRRGGBB.
    struct Screen
    {
        int width = 0;
        int height = 0;
        std::vector<unsigned> pixels;
        unsigned At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    };
    static Screen GrabScreen();
    // Asks the window to close as the window manager's close button would, and waits for
    // the game to end. Its exit code, or -1 when it did not end in time.
    int Close();
    // Waits up to the given seconds for the game to end by itself (its Quit). Its exit
    // code, or -1 when it did not end in time.
    int WaitForExit(double seconds);

    const std::string& SaveFolder() const { return saveFolder; }
    std::string ScreenshotPath(const std::string& name) const;

private:
    std::string root;
    std::string saveFolder;
    std::string outputPath;
    unsigned long window = 0;
    int pid = -1;
};
