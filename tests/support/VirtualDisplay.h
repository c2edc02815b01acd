#pragma once

#include <string>

// A virtual X server (Xvfb) of this test process's own, so that its keyboard focus, pointer
// and screen belong to this process alone and display tests can run side by side. The
// server is told to end with the process that started it, however that process ends
// (a failed assertion, a crash, or the test runner killing it at its time-out).
class VirtualDisplay
{
public:
    // Starts the server, 1920 × 1080 unless QUILLANE_TEST_SCREEN gives another size
    // ("1366x768"), and points DISPLAY at it; what the server prints goes to the log
    // file. Throws when it cannot be started.
    explicit VirtualDisplay(const std::string& logFile);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name; } // ":N"

private:
    std::string name;
    std::string logFile;
    int pid = -1;
};
