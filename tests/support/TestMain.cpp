#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>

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
}

int main(int argc, char** argv)
{
    PinGraphicsDriver();
    testing::InitGoogleTest(&argc, argv);
    const TestEnvironment& env = SetUpTestEnvironment();
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(env.root, ignored);
    return result;
}
