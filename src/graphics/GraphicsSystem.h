#pragma once

#include "engine/ISystem.h"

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

private:
    GraphicsSystem() = default;
    void PauseWhenMinimised();
};

// Switches between a window and full screen on the primary monitor, remembering the
// windowed place and size.
void ToggleFullscreen();

// Installed as the window's framebuffer-size callback.
void OnFramebufferResize(GLFWwindow* window, int width, int height);
