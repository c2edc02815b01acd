#include "support/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A cold start of the server with its keyboard maps takes well under a second; a machine
// busy with a build may take several.
constexpr int StartTimeoutMs = 30000;

std::string LogTail(const std::string& logFile)
{
    std::ifstream log(logFile);
    std::stringstream text;
    text << log.rdbuf();
    const std::string all = text.str();
    return all.size() > 600 ? all.substr(all.size() - 600) : all;
}

// QUILLANE_TEST_SCREEN ("1280x720") chooses the screen's size; anything else is the usual one.
std::string ScreenSize()
{
    const char* asked = std::getenv("QUILLANE_TEST_SCREEN");
    int width = 0, height = 0;
    char rest = 0;
    if (asked != nullptr && std::sscanf(asked, "%dx%d%c", &width, &height, &rest) == 2 && width >= 320 &&
        height >= 200 && width <= 7680 && height <= 4320)
        return std::to_string(width) + "x" + std::to_string(height);
    return "1920x1080";
}

bool WaitGone(pid_t pid, int tenthsOfSeconds)
{
    for (int i = 0; i < tenthsOfSeconds; ++i)
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        usleep(100000);
    }
    return false;
}
}

VirtualDisplay::VirtualDisplay(const std::string& logFile) : logFile(logFile)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("cannot make a pipe for the virtual display");
    const std::string screen = ScreenSize() + "x24";
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start the virtual display");
    if (child == 0)
    {
        // Ends with the test process, also when it is killed and cannot clean up; SIGTERM
        // lets the server remove its socket and lock file.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        close(fds[0]);
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0)
        {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        // The server picks a free display number itself and writes it to the pipe when it
        // is ready for clients.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    pid = child;
    close(fds[1]);

    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    while (number.empty() || number.back() != '\n')
    {
        const int polled = poll(&ready, 1, StartTimeoutMs);
        if (polled < 0 && errno == EINTR)
            continue;
        char buffer[16];
        const ssize_t got = polled > 0 ? read(fds[0], buffer, sizeof buffer) : 0;
        if (got <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n')
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
        throw std::runtime_error("the virtual display (Xvfb, Debian's xvfb package) did not start:\n" + LogTail(logFile));
    }
    number.pop_back();
    name = ":" + number;
    setenv("DISPLAY", name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    if (!WaitGone(pid, 50))
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}
