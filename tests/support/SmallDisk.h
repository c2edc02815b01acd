#pragma once

#include <functional>
#include <optional>
#include <string>

// A disk that is really full or really read-only, for the tests of failed writes (the tests
// run as a user whom permissions do not stop). `what` runs in a child process that has a
// tmpfs of `bytes` bytes mounted over `folder`, in a mount namespace of its own, so nothing
// outside the child sees it; the folder starts empty there.
struct SmallDisk
{
    // The text `what` returned in the child, or the child's failure (a crash, an exit)
    // prefixed with "child: ". Nullopt when this machine lets no process mount, with the
    // reason in whyNot.
    static std::optional<std::string> Run(const std::string& folder, std::size_t bytes,
                                          const std::function<std::string()>& what, std::string& whyNot);

    // Inside Run: fills the disk with a file of zeros until no byte is left.
    static void Fill(const std::string& folder);
    // Inside Run: makes the disk read-only, as a disk mounted read-only is.
    static bool MakeReadOnly(const std::string& folder);
};
