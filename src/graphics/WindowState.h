#pragma once

#include "engine/Vec2.h"

struct GLFWwindow;

// The window and what the renderer knows about it. Other systems read these directly.
extern GLFWwindow* window;
extern int initialWidth; // framebuffer size when the window was created; never changes
extern int initialHeight;
extern float windowScale; // keeps the visible world the same when the window grows
extern bool bindlessSupported;
extern bool isFullscreen;
extern bool fullscreen; // bound to the "Fullscreen" option; follows every toggle

// The window is half the desktop wide and 65% of it tall, truncated.
Vec2i InitialWindowSize(int desktopWidth, int desktopHeight);

// max(height / initialHeight, width / initialWidth).
float WindowScaleFor(int width, int height, int initialWidth, int initialHeight);
