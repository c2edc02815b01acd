/*
 * Asks GLFW for the primary monitor's size afresh on each call, so GLFW must be initialised first.
 */
#include "graphics/Monitor.h"

#include "engine/Trace.h"

#include <GLFW/glfw3.h>

namespace
{
const GLFWvidmode* PrimaryVideoMode()
{
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    // GLFW owns the returned mode, so callers read it at once and do not free it.
    return monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
}
}

int PrimaryMonitorWidth()
{
    if (const GLFWvidmode* mode = PrimaryVideoMode())
        return mode->width;
    Trace("[GraphicsSystem] No monitor detected, returning 0px for Width.");
    return 0;
}

int PrimaryMonitorHeight()
{
    if (const GLFWvidmode* mode = PrimaryVideoMode())
        return mode->height;
    Trace("[GraphicsSystem] No monitor detected, returning 0px for Height.");
    return 0;
}
