#pragma once

#include "engine/Vec2.h"

#include <string>
#include <vector>

struct GLFWwindow;

// The window and what the renderer knows about it. Other systems read these directly.
extern GLFWwindow* window;
extern int initialWidth; // framebuffer size when the window was created; never changes
extern int initialHeight;
extern float windowScale; // keeps the visible world the same when the window grows
extern bool bindlessSupported;
extern bool isFullscreen;
extern bool fullscreen; // bound to the "Fullscreen" option; follows every toggle
// The window system has minimised the window, as its iconify event last said.
extern bool windowMinimised;
// The world's picture as a share of the window's size: 1, or 1/2 on a renderer that fills
// pixels on the CPU, where every pixel of the world and its effects costs a core's time.
extern float worldScale;
// Files dropped onto the window, in the order they came, until the game takes them.
extern std::vector<std::string> droppedFiles;

// The window is half the desktop wide and 65% of it tall, truncated.
Vec2i InitialWindowSize(int desktopWidth, int desktopHeight);

// max(height / initialHeight, width / initialWidth).
float WindowScaleFor(int width, int height, int initialWidth, int initialHeight);

// Whether the driver's renderer name (GL_RENDERER) is one that draws on the CPU: Mesa's
// llvmpipe and softpipe, OpenSWR, Windows' GDI fallback.
bool IsSoftwareRenderer(const std::string& renderer);

// The size of the world's picture for a window of this size: at least one pixel each way.
Vec2i WorldPictureSize(int width, int height, float scale);
