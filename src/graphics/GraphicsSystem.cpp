#include "graphics/GraphicsSystem.h"

#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Trace.h"
#include "graphics/GL.h"
#include "graphics/GlContext.h"
#include "graphics/GlExtensions.h"
#include "graphics/GraphicsUnavailable.h"
#include "graphics/Monitor.h"
#include "graphics/RenderTarget.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"

#include <GLFW/glfw3.h>
#include <stb_image.h>

#include <string>
#include <vector>

namespace
{
// What ToggleFullscreen needs to return to the window. GLFW places windows in screen coordinates,
// while screenWidth and screenHeight are framebuffer pixels; the two can differ on high-density
// displays, so both pairs are kept.
struct WindowedGeometry
{
    int x = 0, y = 0, width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;
};
WindowedGeometry windowed;

constexpr int HeadlessWidth = 1920, HeadlessHeight = 1080;

// glfwGetError clears the error it reports, so this works once per failure and must run before
// other GLFW calls replace the error.
std::string LastGlfwError()
{
    const char* description = nullptr;
    glfwGetError(&description);
    return description != nullptr ? description : "unknown GLFW error";
}
}

GraphicsSystem& GraphicsSystem::Get()
{
    static GraphicsSystem instance;
    return instance;
}

namespace
{
// No window: the sizes a player's 1920 × 1080 screen gives once the game is full screen.
void StartHeadless()
{
    const Vec2i size = InitialWindowSize(HeadlessWidth, HeadlessHeight);
    initialWidth = size.x;
    initialHeight = size.y;
    screenWidth = HeadlessWidth;
    screenHeight = HeadlessHeight;
    windowScale = WindowScaleFor(screenWidth, screenHeight, initialWidth, initialHeight);
    isFullscreen = fullscreen = true;
    bindlessSupported = false;
    Trace(" [OpenGL] Headless: no window, nothing is drawn");
}

// The window library, the window with an OpenGL 3.3 core context, and the functions of GL;
// each failure ends the start with what went wrong.
// The game's icon for the window's title bar and the task switcher, at the sizes window
// systems ask for; a size that cannot be read is left out, and with none the window keeps
// the system's own icon.
void SetWindowIcon()
{
    std::vector<GLFWimage> images;
    for (const int size : {16, 32, 48, 64, 128, 256})
    {
        const std::string path = "Assets/Icon/App/quillane_" + std::to_string(size) + ".png";
        int width = 0, height = 0, channels = 0;
        if (unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4))
            images.push_back({width, height, pixels});
    }
    if (!images.empty())
        glfwSetWindowIcon(window, static_cast<int>(images.size()), images.data());
    for (const GLFWimage& image : images)
        stbi_image_free(image.pixels);
}

void OpenWindow()
{
    if (glfwInit() == GLFW_FALSE)
        throw GraphicsUnavailable("no display could be opened (" + LastGlfwError() + ")");
    Trace("   [GLFW] Initialized");

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // Nothing is depth- or stencil-tested; without them the window's buffers take half the
    // memory on a software renderer.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    // The desktop's menu entry names this class, so the running game shows under its icon.
    glfwWindowHintString(GLFW_X11_CLASS_NAME, "Quillane");
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, "quillane");

    const Vec2i size = InitialWindowSize(PrimaryMonitorWidth(), PrimaryMonitorHeight());
    screenWidth = initialWidth = size.x;
    screenHeight = initialHeight = size.y;

    window = glfwCreateWindow(size.x, size.y, "Quillane", nullptr, nullptr);
    if (window == nullptr)
    {
        const std::string reason = LastGlfwError();
        glfwTerminate();
        throw GraphicsUnavailable("no window with OpenGL 3.3 could be created (" + reason + ")");
    }
    glfwSetWindowPos(window, 0, 30);
    SetWindowIcon();
    isFullscreen = false; // a new window opens windowed; the first frame makes it full screen
    Trace(" [OpenGL] Window Created");
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    // Sticky keys: a tap released before the next poll still counts once.
    glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_TRUE);
    windowMinimised = false;
    glfwSetWindowIconifyCallback(window, OnWindowIconified);
    glfwSetDropCallback(window, OnFilesDropped);

    if (gladLoadGL(glfwGetProcAddress) == 0 || glGetString == nullptr)
    {
        glfwDestroyWindow(window);
        window = nullptr;
        glfwTerminate();
        throw GraphicsUnavailable("the OpenGL functions could not be loaded");
    }
    Trace(" [OpenGL] Initialized");
}

// The context's shared state: the world's size for the renderer, blending, the shader
// programs and the picture that stands in for a missing one.
void SetUpContext()
{
    BeginGlContext();
    const GLubyte* renderer = glGetString(GL_RENDERER);
    const std::string rendererName = renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "";
    worldScale = IsSoftwareRenderer(rendererName) ? 0.5f : 1.0f;
    if (worldScale < 1.0f)
        Trace(" [OpenGL] Software renderer (" + rendererName + "): the world is drawn at half size");
    // The window may not get the size it asked for; the framebuffer is what we draw to.
    glfwGetFramebufferSize(window, &screenWidth, &screenHeight);
    glViewport(0, 0, screenWidth, screenHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    bindlessSupported = ContextHasExtension("GL_ARB_bindless_texture");
    BuildShaderPrograms(bindlessSupported);
    // Until the first resize event (which may never come) the instanced programs would
    // otherwise draw everything at scale 0.
    windowScale = WindowScaleFor(screenWidth, screenHeight, initialWidth, initialHeight);
    SetWindowDimUniforms();
    if (!bindlessSupported)
        Trace(" [OpenGL] Bindless Textures Not Supported");
    vSync = true;

    GetTexture(ErrorTexturePath, 1, 1, true);
}
}

void GraphicsSystem::Init()
{
    ResetFrameClock();
    if (headless)
    {
        StartHeadless();
        return;
    }
    OpenWindow();
    SetUpContext();
}

void GraphicsSystem::Update(float)
{
    if (headless)
        return;
    if (firstFrame && fullscreenAtStart)
        ToggleFullscreen();
    if (onMinimised && windowMinimised)
        onMinimised();
}

void GraphicsSystem::Draw()
{
    if (headless)
        return;
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    // Minimised, a window may have no framebuffer; the last real size stays.
    if (width > 0 && height > 0)
    {
        screenWidth = width;
        screenHeight = height;
    }
}

void GraphicsSystem::Exit()
{
    if (headless)
        return;
    EndGlContext();
    glfwDestroyWindow(window);
    window = nullptr;
    Trace(" [OpenGL] Window Destroyed");
    glfwTerminate();
    Trace("   [GLFW] Terminated");
}

void ToggleFullscreen()
{
    if (!isFullscreen)
    {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
        // Leaves before anything is changed, so isFullscreen still describes the real window.
        if (mode == nullptr)
            return;
        // Saved before the switch, because glfwSetWindowMonitor can trigger the resize callback,
        // which overwrites screenWidth and screenHeight.
        windowed.screenWidth = screenWidth;
        windowed.screenHeight = screenHeight;
        glfwGetWindowPos(window, &windowed.x, &windowed.y);
        glfwGetWindowSize(window, &windowed.width, &windowed.height);
        glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    }
    else
    {
        // Restored before the switch, so a resize callback during it can still replace these with
        // the size the window really gets.
        screenWidth = windowed.screenWidth;
        screenHeight = windowed.screenHeight;
        glfwSetWindowMonitor(window, nullptr, windowed.x, windowed.y, windowed.width, windowed.height, GLFW_DONT_CARE);
    }
    isFullscreen = !isFullscreen;
    fullscreen = isFullscreen;
}

void OnFilesDropped(GLFWwindow*, int count, const char** paths)
{
    for (int i = 0; i < count; ++i)
        if (paths[i] != nullptr)
            droppedFiles.emplace_back(paths[i]);
}

void OnWindowIconified(GLFWwindow*, int iconified)
{
    windowMinimised = iconified == GLFW_TRUE;
}

void OnFramebufferResize(GLFWwindow*, int width, int height)
{
    // A minimised window may report no size; the last real size stays, so no program gets
    // a projection divided by zero.
    if (width <= 0 || height <= 0)
        return;
    screenWidth = width;
    screenHeight = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    const Vec2i world = WorldPictureSize(width, height, worldScale);
    worldTarget.Fit(world.x, world.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    windowScale = WindowScaleFor(width, height, initialWidth, initialHeight);
    SetWindowDimUniforms();
}

void SetWindowDimUniforms()
{
    for (unsigned program : {shaders.instancedTexture, shaders.projectile, shaders.particle, shaders.sparseBlocks})
        SetUniform(program, "windowDim", windowScale);
}
