#include "support/GameHarness.h"

#include "engine/SavePath.h"
#include "graphics/GL.h"
#include "graphics/WindowState.h"
#include "support/TestEnvironment.h"

#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{
// A connection of our own to the same X server; events injected here reach the game's
// window like a real device's.
Display* InputDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

KeySym KeySymFor(int key)
{
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return XK_a + (key - GLFW_KEY_A);
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return XK_0 + (key - GLFW_KEY_0);
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
        return XK_F1 + (key - GLFW_KEY_F1);
    switch (key)
    {
    case GLFW_KEY_SPACE: return XK_space;
    case GLFW_KEY_ESCAPE: return XK_Escape;
    case GLFW_KEY_ENTER: return XK_Return;
    case GLFW_KEY_TAB: return XK_Tab;
    case GLFW_KEY_BACKSPACE: return XK_BackSpace;
    case GLFW_KEY_DELETE: return XK_Delete;
    case GLFW_KEY_LEFT: return XK_Left;
    case GLFW_KEY_RIGHT: return XK_Right;
    case GLFW_KEY_UP: return XK_Up;
    case GLFW_KEY_DOWN: return XK_Down;
    case GLFW_KEY_LEFT_SHIFT: return XK_Shift_L;
    case GLFW_KEY_RIGHT_SHIFT: return XK_Shift_R;
    case GLFW_KEY_LEFT_CONTROL: return XK_Control_L;
    case GLFW_KEY_LEFT_ALT: return XK_Alt_L;
    case GLFW_KEY_SLASH: return XK_slash;
    case GLFW_KEY_MINUS: return XK_minus;
    case GLFW_KEY_EQUAL: return XK_equal;
    default: return NoSymbol;
    }
}

void SendKey(int key, bool down)
{
    Display* display = InputDisplay();
    const KeyCode code = XKeysymToKeycode(display, KeySymFor(key));
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}
}

std::uint32_t GameHarness::Image::Pixel(int x, int y) const
{
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t(rgba[i]) << 24) | (std::uint32_t(rgba[i + 1]) << 16) | (std::uint32_t(rgba[i + 2]) << 8) |
           std::uint32_t(rgba[i + 3]);
}

bool GameHarness::Image::WritePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

void GameHarness::Image::Keep(const std::string& name) const
{
    if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
        WritePng(std::string(folder) + "/" + name);
}

GameHarness::GameHarness() = default;

GameHarness::~GameHarness()
{
    Stop();
}

int GameHarness::Start()
{
    const int code = app.Startup();
    started = code == 0;
    app.SetBeforeSwapHook(nullptr, nullptr);
    return code;
}

void GameHarness::StepFrames(int count)
{
    for (int i = 0; i < count && app.Running(); ++i)
        app.RunFrame();
}

void GameHarness::Capture(void* self)
{
    auto& image = static_cast<GameHarness*>(self)->captured;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    image.width = viewport[2];
    image.height = viewport[3];
    std::vector<std::uint8_t> upsideDown(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(upsideDown.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(upsideDown.data() + (image.height - 1 - y) * row, row, image.rgba.data() + y * row);
}

GameHarness::Image GameHarness::CaptureFrame()
{
    app.SetBeforeSwapHook(&GameHarness::Capture, this);
    app.RunFrame();
    app.SetBeforeSwapHook(nullptr, nullptr);
    return captured;
}

void GameHarness::Stop()
{
    if (!started)
        return;
    started = false;
    app.Shutdown();
}

std::string GameHarness::TraceLog() const
{
    return ReadWholeFile(TestEnv().saveFolder + "trace.log");
}

std::vector<std::string> GameHarness::TraceLines() const
{
    std::vector<std::string> lines;
    std::istringstream log(TraceLog());
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

void GameHarness::KeyDown(int key)
{
    SendKey(key, true);
}

void GameHarness::KeyUp(int key)
{
    SendKey(key, false);
}

void GameHarness::MoveMouse(int x, int y)
{
    Display* display = InputDisplay();
    int windowX = 0, windowY = 0;
    glfwGetWindowPos(window, &windowX, &windowY);
    XTestFakeMotionEvent(display, DefaultScreen(display), windowX + x, windowY + y, CurrentTime);
    XSync(display, False);
}

void GameHarness::MoveMouseBy(int dx, int dy)
{
    Display* display = InputDisplay();
    XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
    XSync(display, False);
}

void GameHarness::MouseButton(int glfwButton, bool down)
{
    Display* display = InputDisplay();
    // X numbers the buttons left 1, middle 2, right 3.
    const unsigned button = glfwButton == GLFW_MOUSE_BUTTON_RIGHT    ? 3u
                            : glfwButton == GLFW_MOUSE_BUTTON_MIDDLE ? 2u
                                                                     : 1u;
    XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
    XSync(display, False);
}

void GameHarness::MouseWheel(int steps)
{
    Display* display = InputDisplay();
    // X reports each wheel notch as a click of button 4 (away) or 5 (toward).
    const unsigned button = steps > 0 ? 4u : 5u;
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
    {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
}
