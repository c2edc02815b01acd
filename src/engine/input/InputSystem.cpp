/*
 * Turns ImGui's input state into one InputFrame and converts points between window pixels and the
 * world. ReadFrame rebuilds the whole record and leaves cursorWorld at zero; Update fills it in
 * later, because it depends on the camera, so code running between the two must not rely on it.
 * ScreenToWorld and WorldToScreen undo each other's steps through the shared camera and
 * windowScale, so a change to the scaling or the y flip in one needs its mirror in the other.
 */
#include "engine/input/InputSystem.h"

#include "engine/FrameState.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cmath>
#include <cstring>

namespace
{
// Farther from the window than any real pointer goes.
constexpr float MaxCursorReach = 1.0e6f;

// The UI library's key for each of ours, in the order of Key.
constexpr std::array<ImGuiKey, KeyCount> UiKeys = {
    ImGuiKey_A,         ImGuiKey_B,         ImGuiKey_C,          ImGuiKey_D,          ImGuiKey_E,
    ImGuiKey_F,         ImGuiKey_G,         ImGuiKey_H,          ImGuiKey_I,          ImGuiKey_J,
    ImGuiKey_K,         ImGuiKey_L,         ImGuiKey_M,          ImGuiKey_N,          ImGuiKey_O,
    ImGuiKey_P,         ImGuiKey_Q,         ImGuiKey_R,          ImGuiKey_S,          ImGuiKey_T,
    ImGuiKey_U,         ImGuiKey_V,         ImGuiKey_W,          ImGuiKey_X,          ImGuiKey_Y,
    ImGuiKey_Z,         ImGuiKey_0,         ImGuiKey_1,          ImGuiKey_2,          ImGuiKey_3,
    ImGuiKey_4,         ImGuiKey_5,         ImGuiKey_6,          ImGuiKey_7,          ImGuiKey_8,
    ImGuiKey_9,         ImGuiKey_Space,     ImGuiKey_Escape,     ImGuiKey_Enter,      ImGuiKey_Tab,
    ImGuiKey_Backspace, ImGuiKey_Delete,    ImGuiKey_LeftArrow,  ImGuiKey_RightArrow, ImGuiKey_UpArrow,
    ImGuiKey_DownArrow, ImGuiKey_LeftShift, ImGuiKey_RightShift, ImGuiKey_LeftCtrl,   ImGuiKey_RightCtrl,
    ImGuiKey_LeftAlt,   ImGuiKey_Slash,
};

// The developer cheat window is the only window whose keyboard focus takes the game's keys.
bool CheatWindowFocused()
{
    // Needs a live ImGui context, which ReadFrame has checked before it calls this. NavWindow is
    // null while no ImGui window has focus.
    const ImGuiWindow* focused = ImGui::GetCurrentContext()->NavWindow;
    return focused != nullptr && std::strcmp(focused->Name, "Cheat Window") == 0;
}
}

InputSystem& InputSystem::Get()
{
    static InputSystem instance;
    return instance;
}

void InputSystem::Init()
{
    if (window != nullptr)
        glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_TRUE);
}

void InputSystem::ReadFrame()
{
    // Starting from a blank record means that without an ImGui context no key or button of the
    // previous frame stays set.
    frame = InputFrame{};
    if (ImGui::GetCurrentContext() == nullptr)
        return;
    for (std::size_t i = 0; i < KeyCount; ++i)
    {
        frame.down[i] = ImGui::IsKeyDown(UiKeys[i]);
        // The last argument is ImGui's repeat flag: false reports the initial press, true also the
        // repeats while the key is held.
        frame.pressed[i] = ImGui::IsKeyPressed(UiKeys[i], false);
        frame.repeated[i] = ImGui::IsKeyPressed(UiKeys[i], true);
        frame.released[i] = ImGui::IsKeyReleased(UiKeys[i]);
    }
    for (int b = 0; b < static_cast<int>(MouseButtonCount); ++b)
    {
        frame.mouseDown[b] = ImGui::IsMouseDown(b);
        frame.mouseClicked[b] = ImGui::IsMouseClicked(b);
        frame.mouseReleased[b] = ImGui::IsMouseReleased(b);
    }
    const ImGuiIO& io = ImGui::GetIO();
    frame.wheel = io.MouseWheel;
    frame.cursor = {io.MousePos.x, io.MousePos.y};
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The final false turns off clipping to the current ImGui window, so the test covers the whole
    // main viewport.
    frame.pointerInWindow = ImGui::IsMouseHoveringRect(
        viewport->Pos, ImVec2(viewport->Pos.x + viewport->Size.x, viewport->Pos.y + viewport->Size.y), false);
    frame.uiWantsKeyboard = io.WantCaptureKeyboard;
    frame.uiWantsMouse = io.WantCaptureMouse;
    frame.pointerOverUi = ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow);
    frame.devWindowFocused = CheatWindowFocused();
}

void InputSystem::Update(float)
{
    // The context is tested first because GetTopMostPopupModal reads it.
    modalPopupOpen = ImGui::GetCurrentContext() != nullptr && ImGui::GetTopMostPopupModal() != nullptr;
    frame.cursorWorld = ScreenToWorld(frame.cursor, screenWidth, screenHeight);
}

Vec2f ScreenToWorld(Vec2f cursor, int width, int height)
{
    if (currentCamera == nullptr)
        return {};
    const Vec2f fallback = currentCamera->position;
    // The UI library reports a pointer outside an unfocused window as -FLT_MAX, and a
    // minimised window may have no size at all: neither names a point in the world.
    if (width <= 0 || height <= 0 || !std::isfinite(cursor.x) || !std::isfinite(cursor.y) ||
        std::fabs(cursor.x) > MaxCursorReach || std::fabs(cursor.y) > MaxCursorReach)
        return fallback;
    // Maps pixels to the -1..1 clip range, flipping y since pixels count downward and clip space
    // upward. On an 800 by 600 screen the cursor (600, 150) gives nx = 1.5 - 1 = 0.5 and ny = 1 -
    // 0.5 = 0.5.
    const float nx = 2.0f * cursor.x / static_cast<float>(width) - 1.0f;
    const float ny = 1.0f - 2.0f * cursor.y / static_cast<float>(height);
    const std::array<float, 4> world = ComputeProjView().Inverse() * std::array<float, 4>{nx, ny, -1.0f, 1.0f};
    // Dividing by the fourth component undoes the projection's homogeneous scale; dividing by
    // windowScale undoes the factor WorldToScreen applies before projecting. A result that is
    // infinite or NaN is replaced by the camera position below.
    const Vec2f point{world[0] / world[3] / windowScale, world[1] / world[3] / windowScale};
    return std::isfinite(point.x) && std::isfinite(point.y) ? point : fallback;
}

Vec2f ScreenToWorld()
{
    return ScreenToWorld(InputSystem::Get().Frame().cursor, screenWidth, screenHeight);
}

Vec2f WorldToScreen(Vec2f world)
{
    // The (0, 0) returned here is also the top left pixel, so it cannot serve as an error mark.
    if (currentCamera == nullptr || screenWidth <= 0 || screenHeight <= 0)
        return {};
    const std::array<float, 4> clip =
        ComputeProjView() * std::array<float, 4>{world.x * windowScale, world.y * windowScale, 0.0f, 1.0f};
    if (clip[3] == 0.0f)
        return {};
    const float nx = clip[0] / clip[3], ny = clip[1] / clip[3];
    // Reverses the mapping in ScreenToWorld: on 800 by 600, nx = ny = 0.5 gives 1.5 * 0.5 * 800 =
    // 600 and 0.5 * 0.5 * 600 = 150.
    return {(nx + 1.0f) * 0.5f * static_cast<float>(screenWidth),
            (1.0f - ny) * 0.5f * static_cast<float>(screenHeight)};
}
