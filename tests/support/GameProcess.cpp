/*
 * Runs the game as a child process and watches it from outside, through its window, its redirected
 * standard output, its trace log and the pixels of the root window. The constructor forks and
 * starts the binary with a data folder of its own; the parent keeps the pid until WaitForExit
 * reaps the child, or the destructor kills it. WaitForWindow has to find the window before Close
 * can ask it to shut, because Close sends its message to the handle kept there. Methods that talk
 * to the X server open and close their own display connection.
 */
#include "support/GameProcess.h"

#include "support/TestEnvironment.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace
{
using namespace std::chrono_literals;

// Searches depth first, a window before its children, for an exact title; 0 means that no window
// in the tree has it.
Window FindWindowNamed(Display* display, Window from, const std::string& name)
{
    char* title = nullptr;
    if (XFetchName(display, from, &title) != 0 && title != nullptr)
    {
        const bool match = name == title;
        XFree(title);
        if (match)
            return from;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count) != 0)
    {
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = FindWindowNamed(display, children[i], name);
        XFree(children);
    }
    return found;
}

}

// saveFolder and outputPath are built from root, so the class has to declare root before them. Two
// processes with the same label would share the save folder and the output file.
GameProcess::GameProcess(const std::string& label, const std::vector<std::string>& extraEnvironment,
                         const std::string& binary, const std::string& workingFolder)
    : root(TestEnv().root + "/" + label), saveFolder(root + "/appdata/Morvale/Quillane/"),
      outputPath(root + "/stdout.txt")
{
    std::filesystem::create_directories(root + "/appdata");
    const std::string dataHome = root + "/appdata";
    // Taken before the fork, so that the child can compare it with its parent's pid later.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0)
        return;
    if (child == 0)
    {
        // The game ends with the test, also when the test runner kills it at its time-out;
        // SIGTERM closes the game's window in order.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after prctl. If it died between fork and
        // prctl, the child already has another parent and ends here.
        if (getppid() != parent)
            _exit(1);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        // Under the sanitizers: the game unloads the GL driver as it exits, which leaves the
        // driver's own allocations unattributable. Leaks are checked by the in-process tests.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(), 1);
        for (const std::string& entry : extraEnvironment)
        {
            // Splits at the first equals sign: "A=b=c" sets A to "b=c". These entries come after
            // the two settings above and so can replace them.
            const auto equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
        // Opened before chdir, so a relative output path still counts from the test's own folder,
        // while a relative binary path counts from workingFolder.
        const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0)
            dup2(out, STDOUT_FILENO);
        if (chdir(workingFolder.c_str()) != 0)
            _exit(127);
        execl(binary.c_str(), "quillane", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and unflushed stdio buffers
        // the child copied from the test.
        _exit(127);
    }
    pid = child;
}

GameProcess::~GameProcess()
{
    // The check matters beyond saving work: WaitForExit leaves -1 here after reaping, and kill
    // with -1 would signal every process this user may signal.
    if (pid > 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool GameProcess::WaitForWindow(double seconds)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (window == 0 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(50ms);
        window = FindWindowNamed(display, DefaultRootWindow(display), "Quillane");
    }
    XCloseDisplay(display);
    return window != 0;
}

int GameProcess::WaitForOutput(const std::string& text, double seconds, int after)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do
    {
        const auto lines = OutputLines();
        for (std::size_t i = static_cast<std::size_t>(std::max(after, 0)); i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return static_cast<int>(lines.size());
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
}

std::vector<std::string> GameProcess::OutputLines() const
{
    return Lines(ReadWholeFile(outputPath));
}

std::vector<std::string> GameProcess::TraceLines() const
{
    return Lines(ReadWholeFile(saveFolder + "trace.log"));
}

std::string GameProcess::ScreenshotPath(const std::string& name) const
{
    return root + "/" + name;
}

bool GameProcess::Screenshot(const std::string& name) const
{
    const std::string path = ScreenshotPath(name);
    if (std::system(("import -window root " + path).c_str()) != 0)
        return false;
    if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
    {
        // A picture kept for a person to look at never fails the test that took it.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        std::filesystem::copy_file(path, std::string(folder) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    return true;
}

namespace
{
// At file level because an X error handler is a plain function with no argument for the caller's
// own data.
bool sharedMemoryRefused = false;

// Replaces Xlib's default handler, which would end the test process on a refused attach.
int NoteRefusal(Display*, XErrorEvent*)
{
    sharedMemoryRefused = true;
    return 0;
}

// The root window's pixels through memory shared with the X server, when it offers that: a
// walk reads the whole screen several times a second, and through the socket every read is
// a copy of the screen on both sides. image stays null where the server cannot share.
struct SharedImage
{
    Display* display;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool attachedToServer = false;

    SharedImage(Display* display, const XWindowAttributes& attributes) : display(display)
    {
        // Marks that there is no segment yet, since 0 is a valid id.
        segment.shmid = -1;
        if (!XShmQueryExtension(display))
            return;
        image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                                &segment, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height));
        if (image == nullptr)
            return;
        // Sized by the image's own row length: 1280 by 720 at 4 bytes a pixel, without padding,
        // takes 5120 * 720 = 3686400 bytes.
        segment.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        // shmat reports failure as -1 cast to a pointer; turning that into null lets the later
        // checks test shmaddr alone.
        void* at = segment.shmid >= 0 ? shmat(segment.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
        segment.shmaddr = image->data = at != reinterpret_cast<void*>(-1) ? static_cast<char*>(at) : nullptr;
        segment.readOnly = False;
        sharedMemoryRefused = false;
        XErrorHandler previous = XSetErrorHandler(NoteRefusal);
        const bool attached = segment.shmaddr != nullptr && XShmAttach(display, &segment);
        // XShmAttach only queues a request, and a refusal arrives later as an error event. The
        // sync brings it in before the flag is read, and lets the server attach before the segment
        // is marked for removal.
        XSync(display, False);
        // Gone with the last detach, also when this process ends without one.
        if (segment.shmid >= 0)
            shmctl(segment.shmid, IPC_RMID, nullptr);
        const bool read = attached && !sharedMemoryRefused &&
                          XShmGetImage(display, DefaultRootWindow(display), image, 0, 0, AllPlanes);
        XSync(display, False);
        XSetErrorHandler(previous);
        attachedToServer = attached && !sharedMemoryRefused;
        if (!read || sharedMemoryRefused)
            Release();
    }

    // Does nothing once image is null, so GrabScreen can call it whether or not the constructor
    // already has. There is no destructor to do it.
    void Release()
    {
        if (image == nullptr)
            return;
        if (attachedToServer)
            XShmDetach(display, &segment);
        XSync(display, False);
        if (segment.shmaddr != nullptr)
            shmdt(segment.shmaddr);
        image->data = nullptr; // the segment's, not the image's to free
        XDestroyImage(image);
        image = nullptr;
    }
};
}

// The result keeps its default state when the display cannot be opened or no image can be read.
// Pixels are 0xRRGGBB, row by row from the top.
GameProcess::Screen GameProcess::GrabScreen()
{
    Screen screen;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return screen;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
    SharedImage shared(display, attributes);
    XImage* image = shared.image;
    XImage* copied = nullptr;
    if (image == nullptr)
        image = copied = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(attributes.width),
                                   static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image != nullptr)
    {
        screen.width = attributes.width;
        screen.height = attributes.height;
        screen.pixels.resize(static_cast<std::size_t>(screen.width) * screen.height);
        // The virtual screen's pixels are 32-bit words of 0xXXRRGGBB in this machine's byte
        // order, read straight from the rows; any other layout goes pixel by pixel.
        const bool words = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000u &&
                           image->green_mask == 0xFF00u && image->blue_mask == 0xFFu &&
                           image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
        for (int y = 0; y < screen.height; ++y)
        {
            unsigned* row = screen.pixels.data() + static_cast<std::size_t>(y) * screen.width;
            if (words)
            {
                // Copied row by row because bytes_per_line may include padding that screen.pixels
                // does not have.
                std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                            static_cast<std::size_t>(screen.width) * 4);
                // Clears the unused top byte, so 0xFF102030 becomes 0x102030 and colours compare
                // equal.
                for (int x = 0; x < screen.width; ++x)
                    row[x] &= 0xFFFFFFu;
            }
            else
                for (int x = 0; x < screen.width; ++x)
                    row[x] = static_cast<unsigned>(XGetPixel(image, x, y)) & 0xFFFFFFu;
        }
    }
    if (copied != nullptr)
        XDestroyImage(copied);
    // Has to come before XCloseDisplay, because detaching still uses the connection.
    shared.Release();
    XCloseDisplay(display);
    return screen;
}

// Without a known window no message is sent, and this only waits for the game to end by itself.
int GameProcess::Close()
{
    if (pid <= 0)
        return -1;
    Display* display = XOpenDisplay(nullptr);
    if (display != nullptr && window != 0)
    {
        // What a window manager sends when the player clicks the close button.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window, which is
        // the game.
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }
    if (display != nullptr)
        XCloseDisplay(display);
    return WaitForExit(10.0);
}

// Gives the exit code, or -1 when there is no child, the time runs out or a signal ended the game.
// After a time-out pid is kept, so a later call or the destructor can still reap the child.
int GameProcess::WaitForExit(double seconds)
{
    if (pid <= 0)
        return -1;
    int status = -1;
    // Twenty polls a second, 50 ms apart: 10 seconds make 200 polls, and anything under 0.05 makes
    // none.
    for (int i = 0; i < static_cast<int>(seconds * 20.0); ++i)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}
