#pragma once

#include "engine/ISystem.h"

#include <functional>

struct GLFWwindow;

// The window, the OpenGL 3.3 context, the shared GL state and the shader programs.
// First in the system list, so every later system can rely on a current context.
class GraphicsSystem : public ISystem
{
public:
    static GraphicsSystem& Get();

    void Init() override;
    void Update(float dt) override;
    void Draw() override;
    void Exit() override;

    // Called in every update while the window is minimised; the game pauses there.
    std::function<void()> onMinimised;
    // The first frame puts the window in full screen unless the player last chose a window.
    bool fullscreenAtStart = true;
    // Set before Init: no window and no GL context, as on a machine without a display. The
    // screen is then a full-screen 1920 × 1080 one that draws nothing.
    bool headless = false;

private:
    GraphicsSystem() = default;
};

// Switches between a window and full screen on the primary monitor, remembering the
// windowed place and size.
void ToggleFullscreen();

// Installed as the window's iconify callback: the window system says when the window is
// minimised and restored, so no frame has to ask it.
void OnWindowIconified(GLFWwindow* window, int iconified);
// The window system's drop event: the files join droppedFiles.
void OnFilesDropped(GLFWwindow* window, int count, const char** paths);

// Installed as the window's framebuffer-size callback. A size of 0 (minimised) is ignored.
void OnFramebufferResize(GLFWwindow* window, int width, int height);

// Hands windowScale to the instanced world programs.
void SetWindowDimUniforms();
