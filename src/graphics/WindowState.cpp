/*
 * Holds the window's shared state as plain globals, which the functions here neither read nor
 * change: each works from its arguments alone.
 */
#include "graphics/WindowState.h"

#include <algorithm>
#include <cmath>

GLFWwindow* window = nullptr;
bool windowMinimised = false;
int initialWidth = 0;
int initialHeight = 0;
float windowScale = 1.0f;
bool bindlessSupported = false;
bool isFullscreen = false;
bool fullscreen = false;
float worldScale = 1.0f;
std::vector<std::string> droppedFiles;

Vec2i InitialWindowSize(int desktopWidth, int desktopHeight)
{
    // A 1366 × 768 desktop gives 683 × 499.
    return {static_cast<int>(desktopWidth * 0.5), static_cast<int>(desktopHeight * 0.65)};
}

float WindowScaleFor(int width, int height, int initialWidthPx, int initialHeightPx)
{
    // The larger ratio wins: growing from 1000 × 500 to 1500 × 1000 gives 2, not 1.5. Neither
    // initial side may be 0.
    return std::max(static_cast<float>(height) / static_cast<float>(initialHeightPx),
                    static_cast<float>(width) / static_cast<float>(initialWidthPx));
}

bool IsSoftwareRenderer(const std::string& renderer)
{
    for (const char* name : {"llvmpipe", "softpipe", "SWR", "GDI Generic", "Software Rasterizer"})
        if (renderer.find(name) != std::string::npos)
            return true;
    return false;
}

Vec2i WorldPictureSize(int width, int height, float scale)
{
    // Halves round up: 1281 at 0.5 gives 641.
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)))};
}
