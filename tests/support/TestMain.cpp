#include "support/TestEnvironment.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <optional>
#include <string_view>

namespace
{
// GLFW unloads the GL driver when it terminates, and the leak checker then cannot tell
// which library kept memory. Holding the driver libraries open keeps their names on the
// record, so the driver's own allocations can be told apart from ours.
void PinGraphicsDriver()
{
    for (const char* library : {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}

// A program whose tests open windows runs them on a virtual display of its own, unless
// QUILLANE_TEST_DISPLAY=shared asks for the one in DISPLAY (to watch a test play).
bool WantsOwnDisplay()
{
#if QUILLANE_TESTS_NEED_DISPLAY
    const char* choice = std::getenv("QUILLANE_TEST_DISPLAY");
    return !GTEST_FLAG_GET(list_tests) && (choice == nullptr || std::string_view(choice) != "shared");
#else
    return false;
#endif
}
}

int main(int argc, char** argv)
{
    PinGraphicsDriver();
    testing::InitGoogleTest(&argc, argv);
    const TestEnvironment& env = SetUpTestEnvironment();
    std::optional<VirtualDisplay> display;
    if (WantsOwnDisplay())
        display.emplace(env.root + "/xvfb.log");
    const int result = RUN_ALL_TESTS();
    display.reset();
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(env.root, ignored);
    return result;
}
