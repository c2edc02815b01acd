#include "graphics/WindowState.h"

#include <algorithm>

GLFWwindow* window = nullptr;
int initialWidth = 0;
int initialHeight = 0;
float windowScale = 1.0f;
bool bindlessSupported = false;
bool isFullscreen = false;
bool fullscreen = false;

Vec2i InitialWindowSize(int desktopWidth, int desktopHeight)
{
    return {static_cast<int>(desktopWidth * 0.5), static_cast<int>(desktopHeight * 0.65)};
}

float WindowScaleFor(int width, int height, int initialWidthPx, int initialHeightPx)
{
    return std::max(static_cast<float>(height) / static_cast<float>(initialHeightPx),
                    static_cast<float>(width) / static_cast<float>(initialWidthPx));
}
