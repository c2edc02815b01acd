#include "support/GameHarness.h"

#include "engine/FrameState.h"
#include "engine/Random.h"
#include "engine/SavePath.h"
#include "engine/scene/SceneSystem.h"
#include "game/scenes/SandboxScene.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/GL.h"
#include "graphics/PostProcessor.h"
#include "graphics/WindowState.h"
#include "support/TestEnvironment.h"
#include "support/XInput.h"

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace
{
constexpr unsigned HarnessSeed = 20270101u;
}

std::uint32_t GameHarness::Image::Pixel(int x, int y) const
{
    // Four bytes per pixel, row by row: in an image 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 4
    // = 36. The coordinates must lie inside the image.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t(rgba[i]) << 24) | (std::uint32_t(rgba[i + 1]) << 16) | (std::uint32_t(rgba[i + 2]) << 8) |
           std::uint32_t(rgba[i + 3]);
}

bool GameHarness::Image::WritePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

// Does nothing when the variable is unset, and ignores failures, so keeping a picture cannot fail
// a test.
void GameHarness::Image::Keep(const std::string& name) const
{
    if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
    {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        WritePng(std::string(folder) + "/" + name);
    }
}

GameHarness::GameHarness(Opening opening) : opening(opening)
{
}

GameHarness::~GameHarness()
{
    Stop();
}

int GameHarness::Start()
{
    // Every game of a test starts from the same draw: the same stations, skies and spawns on
    // each run, so a failure comes back when the test is run again. A test that needs another
    // draw seeds the engine itself.
    RandomEngine().seed(HarnessSeed);
    const int code = app.Startup();
    started = code == 0;
    app.SetBeforeSwapHook(nullptr, nullptr);
    if (!started)
        return code;
    if (opening == Opening::Sandbox)
        SceneSystem::Get().SwitchScene<SandboxScene>();
    PostProcessor::Get().ClearDecorativeEffects();
    // Most of a test's frames are stepped for what the game does, not for what it shows, and
    // the software renderer spends most of a frame filling pixels. Those frames make every
    // GL call but fill one pixel; a captured frame is drawn whole (the engine itself never
    // touches the scissor, and the UI renderer puts it back as it found it).
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    return code;
}

void GameHarness::ViewAtUnitZoom()
{
    if (currentCamera != nullptr)
        currentCamera->currentZoom = 1.0f;
}

void GameHarness::StepFrames(int count)
{
    // Ends early once the game stops running, so fewer frames than asked may pass.
    for (int i = 0; i < count && app.Running(); ++i)
        app.RunFrame();
}

void GameHarness::RunFor(float gameSeconds)
{
    RunUntil(gameSeconds, [] { return false; });
}

bool GameHarness::RunUntil(float gameSeconds, const std::function<bool()>& done)
{
    constexpr float Step = 1.0f / 30.0f;
    app.SetFixedFrameTime(Step);
    bool met = done();
    for (float elapsed = 0.0f; elapsed < gameSeconds && !met && app.Running(); elapsed += Step)
    {
        app.RunFrame();
        met = done();
    }
    app.SetFixedFrameTime(0.0f);
    return met;
}

// Static, because the hook is a plain function with a pointer argument, which carries the harness.
// It needs the GL context to be current, and takes the image size from the viewport at that
// moment.
void GameHarness::Capture(void* self)
{
    auto& image = static_cast<GameHarness*>(self)->captured;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    image.width = viewport[2];
    image.height = viewport[3];
    std::vector<std::uint8_t> upsideDown(static_cast<std::size_t>(image.width) * image.height * 4);
    // Selects the window's own framebuffer, as drawing may have left another one bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(upsideDown.size());
    // OpenGL delivers the bottom row first. At height 3, rows 0, 1 and 2 are filled from rows 2, 1
    // and 0.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(upsideDown.data() + (image.height - 1 - y) * row, row, image.rgba.data() + y * row);
}

GameHarness::Image GameHarness::CaptureFrame()
{
    app.SetBeforeSwapHook(&GameHarness::Capture, this);
    glDisable(GL_SCISSOR_TEST);
    app.RunFrame();
    glEnable(GL_SCISSOR_TEST);
    app.SetBeforeSwapHook(nullptr, nullptr);
    return captured;
}

void GameHarness::KeepFrame(const std::string& name)
{
    if (std::getenv("QUILLANE_SCREENSHOTS") != nullptr)
        CaptureFrame().Keep(name);
    else
        StepFrames(1);
}

void GameHarness::Stop()
{
    if (!started)
        return;
    // Cleared before the shutdown, so a second Stop, such as the destructor's, returns at once.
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
    xinput::Key(key, true);
}

void GameHarness::KeyUp(int key)
{
    xinput::Key(key, false);
}

// The gain is one plus the sensitivity, cut to a whole number: 2 at a sensitivity of 1. The
// callback steps two frames so the game can take up the movement, which means pointing also
// advances the game.
void GameHarness::PointAt(int x, int y)
{
    // Only whole-number gains reach a pixel exactly; the tests keep the sensitivity at 1.
    xinput::PointAt(
        x, y, [this] { StepFrames(2); }, static_cast<int>(1.0f + mouseSensitivity));
}

void GameHarness::MoveMouseBy(int dx, int dy)
{
    xinput::MoveBy(dx, dy);
}

void GameHarness::MouseButton(int glfwButton, bool down)
{
    xinput::Button(glfwButton, down);
}

void GameHarness::MouseWheel(int steps)
{
    xinput::Wheel(steps);
}
