#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// A mount namespace of the child's own; as a user without the right to mount, a user
// namespace of its own that maps that user to root gives the right inside it.
bool OwnMounts(std::string& why)
{
    if (unshare(CLONE_NEWNS) != 0)
    {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        {
            why = std::string("unshare: ") + std::strerror(errno);
            return false;
        }
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Mounts made here must not reach the parent's namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    {
        why = std::string("private mounts: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void WriteAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size())
    {
        const ssize_t step = write(fd, text.data() + written, text.size() - written);
        if (step <= 0 && errno != EINTR)
            return;
        if (step > 0)
            written += static_cast<std::size_t>(step);
    }
}
}

std::optional<std::string> SmallDisk::Run(const std::string& folder, std::size_t bytes,
                                          const std::function<std::string()>& what, std::string& whyNot)
{
    int fds[2];
    if (pipe(fds) != 0)
    {
        whyNot = "no pipe";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0)
    {
        close(fds[0]);
        std::string why;
        // A first byte tells the parent whether the disk was made: '+' then the text, or '-'
        // then why not.
        if (!OwnMounts(why))
            WriteAll(fds[1], "-" + why);
        else if (mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0)
            WriteAll(fds[1], std::string("-mount: ") + std::strerror(errno));
        else
            WriteAll(fds[1], "+" + what());
        close(fds[1]);
        // Out at once: the parent's test runner and its exit handlers are the parent's.
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;)
    {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (text.empty())
        return "child: ended with status " + std::to_string(status) + " before it said anything";
    if (text[0] == '-')
    {
        whyNot = text.substr(1);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child: ended with status " + std::to_string(status) + " after: " + text.substr(1);
    return text.substr(1);
}

void SmallDisk::Fill(const std::string& folder)
{
    const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> zeros(4096, 0);
    // Down to single bytes, so not even a short write finds room.
    for (std::size_t chunk = zeros.size(); chunk > 0; chunk /= 2)
        while (write(fd, zeros.data(), chunk) == static_cast<ssize_t>(chunk))
        {
        }
    close(fd);
}

bool SmallDisk::MakeReadOnly(const std::string& folder)
{
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
