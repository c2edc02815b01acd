#include "app/GameApp.h"

#include "app/ControllerScene.h"
#include "app/Gamepad.h"
#include "audio/AudioSystem.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/SavePath.h"
#include "engine/ShutdownSignals.h"
#include "engine/Trace.h"
#include "engine/TraceSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransitionScene.h"
#include "game/scenes/PauseScene.h"
#include "graphics/Fonts.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/GraphicsUnavailable.h"
#include "graphics/Monitor.h"
#include "graphics/WindowState.h"
#include "ui/UiScale.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace
{
// The longest the loop waits for window events; it also paces an idle window.
constexpr double EventWaitSeconds = 0.007;
constexpr std::size_t MaxFolderLength = 260;

// The UI library with no platform or renderer behind it: the fonts' atlas is built on the
// CPU and never uploaded, and the game's frames give the screen size and the time.
void StartHeadlessUi()
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    ImGui::StyleColorsDark();
    LoadGameFonts();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    ReleaseFontPixels(); // the glyphs are placed; nothing draws them
}

// Where the last pointer position stands in the UI library's queue of events, or -1.
int LastPointerEvent(const ImVector<ImGuiInputEvent>& queue)
{
    for (int i = queue.Size - 1; i >= 0; --i)
        if (queue[i].Type == ImGuiInputEventType_MousePos)
            return i;
    return -1;
}

// Why the folder cannot be made or written to, or nothing when a file can be written there.
std::optional<std::string> WhyFolderUnwritable(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error.message();
    const std::string probe = folder + ".write-test";
    errno = 0;
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (file == nullptr)
        return std::generic_category().message(errno != 0 ? errno : EACCES);
    const bool written = std::fputc('x', file) != EOF;
    const bool closed = std::fclose(file) == 0;
    const int reason = errno;
    std::filesystem::remove(probe, error);
    if (!written || !closed)
        return std::generic_category().message(reason != 0 ? reason : EIO);
    return std::nullopt;
}

// The controller registers the game scenes from its Init, so they land ahead of it.
void RegisterServiceScenes()
{
    SceneSystem& scenes = SceneSystem::Get();
    scenes.AddScene<ControllerScene>(true);
    scenes.AddScene<PauseScene>(true);
    scenes.AddScene<TransitionScene>(true);
}
}

int GameApp::Startup()
{
    firstFrame = true; // also for a game started again in the same process
    TraceSystem::Get().Init();

    const auto appData = RoamingAppDataFolder();
    if (!appData)
    {
        Trace("Appdata folder could not be found.");
        Trace("Could not locate savedata folder");
        return 1;
    }
    const std::string saveFolder = appData->substr(0, MaxFolderLength) + std::string(SaveFolderSuffix);
    // Everything the player keeps goes there; a game that could not keep it is not started.
    if (const std::optional<std::string> why = WhyFolderUnwritable(saveFolder))
    {
        std::fprintf(stderr, "Quillane could not start: its save folder %s cannot be written (%s)\n",
                     saveFolder.c_str(), why->c_str());
        return 1;
    }
    if (const int stale = RemoveStaleTemporaries(saveFolder); stale > 0)
        TraceFormat("Removed {} unfinished save file(s) left by an earlier crash", stale);

    InstallShutdownSignals();
    GraphicsSystem::Get().headless = Headless();
    AudioSystem::Get().withoutDevice = Headless();
    try
    {
        engine.emplace();
    }
    catch (const GraphicsUnavailable& error)
    {
        // Without a window and a GL 3.3 context there is nothing the game can do.
        std::fprintf(stderr, "Quillane could not start: %s\n", error.what());
        return 1;
    }
    RegisterServiceScenes();
    if (Headless())
    {
        StartHeadlessUi();
        uiStarted = true;
        return 0;
    }

    glfwSetFramebufferSizeCallback(window, OnFramebufferResize);
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
    // With the pointer locked, the window system reports motion by moving the pointer and
    // putting it back in the middle; a move that lands between the two is lost, which on a
    // slow frame makes the cursor stick. Raw motion reports every movement as it is made.
    if (glfwRawMouseMotionSupported() == GLFW_TRUE)
        glfwSetInputMode(window, GLFW_RAW_MOUSE_MOTION, GLFW_TRUE);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    uiStarted = true;
    FollowUiScale();
    LoadGameFonts(uiScale);
    fontsScale = uiScale;
    StartGamepads();

    ResetFrameClock();
    return 0;
}

void GameApp::SetHeadless(float frameSeconds)
{
    headlessStep = frameSeconds;
}

bool GameApp::Running() const
{
    if (Headless())
        return gameActive && !ShutdownSignalled();
    return window != nullptr && !glfwWindowShouldClose(window) && gameActive;
}

void GameApp::RunFrame()
{
    if (Headless())
    {
        RunHeadlessFrame();
        return;
    }
    glfwWaitEventsTimeout(EventWaitSeconds);
    if (ShutdownSignalled())
        glfwSetWindowShouldClose(window, GLFW_TRUE);

    FollowUiScale();
    ImGui_ImplOpenGL3_NewFrame();
    // The renderer uploads the font atlas in its first frame; the atlas's own copy, four
    // bytes a pixel, is then only memory.
    if (firstFrame)
        ReleaseFontPixels();
    ImGui_ImplGlfw_NewFrame();
    if (fixedStep > 0.0f)
        ImGui::GetIO().DeltaTime = fixedStep;
    UiFrameInPoints();
    InputSystem::Get().PollPad();
    ImGui::NewFrame();
    MoveGameCursor();
    InputSystem::Get().ReadFrame();

    if (fixedStep > 0.0f)
        AdvanceFrameTime(fixedStep);
    else
        UpdateFrameTime();
    engine->Update(deltaTime);
    if (settingsButtonEnabled)
        DrawSettingsButton();
    engine->Draw();

    if (beforeSwap != nullptr)
        beforeSwap(beforeSwapUser);
    glfwSwapBuffers(window);
    glfwSwapInterval(vSync ? 1 : 0);
    firstFrame = false;
}

void GameApp::FollowUiScale()
{
    // The monitor's mode is a question to the window system: asked only when the window's
    // size changes (a new monitor, full screen), not every frame.
    if (screenWidth != monitorReadAtWidth || screenHeight != monitorReadAtHeight)
    {
        monitorLines = PrimaryMonitorHeight();
        monitorReadAtWidth = screenWidth;
        monitorReadAtHeight = screenHeight;
    }
    float contentX = 1.0f, contentY = 1.0f;
    glfwGetWindowContentScale(window, &contentX, &contentY);
    uiScale = UiScaleFor(uiScaleChoice, monitorLines, std::max(contentX, contentY));
    if (uiScale == fontsScale || !uiStarted || !ImGui::GetIO().Fonts->IsBuilt())
        return;
    // Text made at the size it is drawn stays sharp: the faces are made again at the new
    // scale and uploaded before the frame begins.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    RebuildGameFonts(uiScale);
    ImGui_ImplOpenGL3_CreateFontsTexture();
    ReleaseFontPixels();
    fontsScale = uiScale;
}

void GameApp::UiFrameInPoints()
{
    ImGuiIO& io = ImGui::GetIO();
    const ImVec2 windowSize = io.DisplaySize;
    io.DisplaySize = ImVec2(UiWidth(), UiHeight());
    io.DisplayFramebufferScale = ImVec2(uiScale, uiScale);
    // The window system's back-end queues the pointer in pixels, and the UI library drops a
    // position that equals the one it holds, in points: a move could be lost. The window
    // system's own position, in points, goes first instead; a pointer that left the window
    // is kept as it was said.
    auto& queue = ImGui::GetCurrentContext()->InputEventsQueue;
    const int last = LastPointerEvent(queue);
    const bool left = last >= 0 && queue[last].MousePos.PosX == -FLT_MAX;
    for (int i = queue.Size - 1; i >= 0; --i)
        if (queue[i].Type == ImGuiInputEventType_MousePos)
            queue.erase(queue.Data + i);
    ImGuiInputEvent event{};
    event.Type = ImGuiInputEventType_MousePos;
    event.Source = ImGuiInputSource_Mouse;
    event.MousePos.MouseSource = ImGuiMouseSource_Mouse;
    if (left)
        event.MousePos.PosX = event.MousePos.PosY = -FLT_MAX;
    else
    {
        // A pointer that has left stays away until the back-end says it is back.
        if (window == nullptr || windowSize.x <= 0.0f || windowSize.y <= 0.0f ||
            (last < 0 && !ImGui::IsMousePosValid(&io.MousePos)))
            return;
        double x = 0.0, y = 0.0;
        glfwGetCursorPos(window, &x, &y);
        event.MousePos.PosX = static_cast<float>(x) * io.DisplaySize.x / windowSize.x;
        event.MousePos.PosY = static_cast<float>(y) * io.DisplaySize.y / windowSize.y;
        // The way back from pixels may miss the point the game put the pointer on by a
        // rounding error: that is no movement.
        constexpr float Still = 0.01f;
        if (ImGui::IsMousePosValid(&io.MousePos) && std::fabs(event.MousePos.PosX - io.MousePos.x) < Still &&
            std::fabs(event.MousePos.PosY - io.MousePos.y) < Still)
            return;
    }
    queue.push_front(event);
}

void GameApp::SetFixedFrameTime(float seconds)
{
    fixedStep = std::max(seconds, 0.0f);
    // Back on the clock, the first frame counts from now, not from the last clock reading.
    ResetFrameClock();
}

void GameApp::RunHeadlessFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(UiWidth(), UiHeight());
    io.DeltaTime = headlessStep;
    ImGui::NewFrame();
    InputSystem::Get().ReadFrame();
    AdvanceFrameTime(headlessStep);
    engine->Update(deltaTime);
    if (settingsButtonEnabled)
        DrawSettingsButton();
    ImGui::EndFrame();
    firstFrame = false;
}

void GameApp::MoveGameCursor()
{
    ImGuiIO& io = ImGui::GetIO();
    if (!ImGui::IsMousePosValid(&io.MousePos))
        return;
    ImVec2 position = io.MousePos;
    if (!firstFrame && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f))
    {
        io.MouseDelta.x *= mouseSensitivity;
        io.MouseDelta.y *= mouseSensitivity;
        position.x += io.MouseDelta.x;
        position.y += io.MouseDelta.y;
    }
    // The game's cursor stays on the window. The window system's locked pointer, the UI
    // library's position and the point the next movement is measured from (MousePosPrev)
    // are all set to the same place: left apart, a frame without mouse events would count
    // the added movement again, and a move back from the edge would first cross the
    // distance pushed beyond it.
    position.x = std::clamp(position.x, 0.0f, UiWidth());
    position.y = std::clamp(position.y, 0.0f, UiHeight());
    if (position.x == io.MousePos.x && position.y == io.MousePos.y)
        return;
    io.MousePos = io.MousePosPrev = position;
    // The window system counts in pixels, the UI in points.
    if (window != nullptr)
        glfwSetCursorPos(window, position.x * uiScale, position.y * uiScale);
}

void GameApp::Shutdown()
{
    if (!engine)
        return;
    engine->ExitAll();
    if (uiStarted)
    {
        if (!Headless()) // a headless game has no back-ends behind the UI library
        {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplGlfw_Shutdown();
        }
        ForgetFonts();
        ImGui::DestroyContext();
        uiStarted = false;
    }
    engine.reset();
}

int GameApp::Run()
{
    if (const int code = Startup(); code != 0)
    {
        Shutdown();
        return code;
    }
    while (Running())
        RunFrame();
    Shutdown();
    return 0;
}

void GameApp::SetBeforeSwapHook(FrameHook hook, void* user)
{
    beforeSwap = hook;
    beforeSwapUser = user;
}
