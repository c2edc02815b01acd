#include "engine/input/InputSystem.h"

#include "engine/FrameState.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace
{
// The UI library's key for each of ours, in the order of Key.
constexpr std::array<ImGuiKey, KeyCount> UiKeys = {
    ImGuiKey_A,
    ImGuiKey_B,
    ImGuiKey_C,
    ImGuiKey_D,
    ImGuiKey_E,
    ImGuiKey_F,
    ImGuiKey_G,
    ImGuiKey_H,
    ImGuiKey_I,
    ImGuiKey_J,
    ImGuiKey_K,
    ImGuiKey_L,
    ImGuiKey_M,
    ImGuiKey_N,
    ImGuiKey_O,
    ImGuiKey_P,
    ImGuiKey_Q,
    ImGuiKey_R,
    ImGuiKey_S,
    ImGuiKey_T,
    ImGuiKey_U,
    ImGuiKey_V,
    ImGuiKey_W,
    ImGuiKey_X,
    ImGuiKey_Y,
    ImGuiKey_Z,
    ImGuiKey_0,
    ImGuiKey_1,
    ImGuiKey_2,
    ImGuiKey_3,
    ImGuiKey_4,
    ImGuiKey_5,
    ImGuiKey_6,
    ImGuiKey_7,
    ImGuiKey_8,
    ImGuiKey_9,
    ImGuiKey_Space,
    ImGuiKey_Escape,
    ImGuiKey_Enter,
    ImGuiKey_Tab,
    ImGuiKey_Backspace,
    ImGuiKey_Delete,
    ImGuiKey_LeftArrow,
    ImGuiKey_RightArrow,
    ImGuiKey_UpArrow,
    ImGuiKey_DownArrow,
    ImGuiKey_LeftShift,
    ImGuiKey_RightShift,
    ImGuiKey_LeftCtrl,
    ImGuiKey_RightCtrl,
    ImGuiKey_LeftAlt,
    ImGuiKey_Slash,
    ImGuiKey_RightAlt,
    ImGuiKey_F1,
    ImGuiKey_F2,
    ImGuiKey_F3,
    ImGuiKey_F4,
    ImGuiKey_F5,
    ImGuiKey_F6,
    ImGuiKey_F7,
    ImGuiKey_F8,
    ImGuiKey_F9,
    ImGuiKey_F10,
    ImGuiKey_F11,
    ImGuiKey_F12,
    ImGuiKey_Comma,
    ImGuiKey_Period,
    ImGuiKey_Semicolon,
    ImGuiKey_Apostrophe,
    ImGuiKey_Minus,
    ImGuiKey_Equal,
    ImGuiKey_LeftBracket,
    ImGuiKey_RightBracket,
    ImGuiKey_Backslash,
    ImGuiKey_GraveAccent,
    ImGuiKey_Insert,
    ImGuiKey_Home,
    ImGuiKey_End,
    ImGuiKey_PageUp,
    ImGuiKey_PageDown,
    ImGuiKey_Keypad0,
    ImGuiKey_Keypad1,
    ImGuiKey_Keypad2,
    ImGuiKey_Keypad3,
    ImGuiKey_Keypad4,
    ImGuiKey_Keypad5,
    ImGuiKey_Keypad6,
    ImGuiKey_Keypad7,
    ImGuiKey_Keypad8,
    ImGuiKey_Keypad9,
    ImGuiKey_KeypadEnter,
};
static_assert(UiKeys.back() == ImGuiKey_KeypadEnter, "one UI key for each of ours");

constexpr float AimDeadZone = 0.25f;
// How far from the screen's centre the right stick at full travel aims, as a share of the
// screen's shorter side.
constexpr float AimReach = 0.4f;

// The pad's buttons as the UI library's navigation keys, in the pad's button order.
constexpr std::array<ImGuiKey, PadButtonCount> UiPadButtons = {
    ImGuiKey_GamepadFaceDown,  ImGuiKey_GamepadFaceRight, ImGuiKey_GamepadFaceLeft,
    ImGuiKey_GamepadFaceUp,    ImGuiKey_GamepadL1,        ImGuiKey_GamepadR1,
    ImGuiKey_GamepadBack,      ImGuiKey_GamepadStart,     ImGuiKey_None,
    ImGuiKey_GamepadL3,        ImGuiKey_GamepadR3,        ImGuiKey_GamepadDpadUp,
    ImGuiKey_GamepadDpadRight, ImGuiKey_GamepadDpadDown,  ImGuiKey_GamepadDpadLeft,
};

// Hands the pad to the UI library's gamepad navigation; it takes effect at the UI's next
// new frame. (The window back-end reads only the first joystick, and nothing in tests.)
void FeedUiPad(const PadState& pad)
{
    ImGuiIO& io = ImGui::GetIO();
    // A pad pulled out lets go of everything it held (a fresh state is all at rest).
    if (pad.connected)
        io.BackendFlags |= ImGuiBackendFlags_HasGamepad;
    else
        io.BackendFlags &= ~ImGuiBackendFlags_HasGamepad;
    for (std::size_t b = 0; b < PadButtonCount; ++b)
        if (UiPadButtons[b] != ImGuiKey_None)
            io.AddKeyEvent(UiPadButtons[b], pad.down[b]);
    const auto analog = [&io](ImGuiKey key, float value, float from, float to)
    {
        const float v = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
        io.AddKeyAnalogEvent(key, v > 0.1f, v);
    };
    analog(ImGuiKey_GamepadLStickLeft, pad.axes[0], -0.25f, -1.0f);
    analog(ImGuiKey_GamepadLStickRight, pad.axes[0], 0.25f, 1.0f);
    analog(ImGuiKey_GamepadLStickUp, pad.axes[1], -0.25f, -1.0f);
    analog(ImGuiKey_GamepadLStickDown, pad.axes[1], 0.25f, 1.0f);
    analog(ImGuiKey_GamepadL2, pad.axes[4], -0.75f, 1.0f);
    analog(ImGuiKey_GamepadR2, pad.axes[5], -0.75f, 1.0f);
}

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

void InputSystem::ReadFrame()
{
    frame = InputFrame{};
    if (ImGui::GetCurrentContext() == nullptr)
        return;
    ReadPad();
    for (std::size_t i = 0; i < KeyCount; ++i)
    {
        frame.down[i] = ImGui::IsKeyDown(UiKeys[i]);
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
    frame.pointerInWindow = ImGui::IsMouseHoveringRect(
        viewport->Pos, ImVec2(viewport->Pos.x + viewport->Size.x, viewport->Pos.y + viewport->Size.y), false);
    frame.uiWantsKeyboard = io.WantCaptureKeyboard;
    frame.uiWantsMouse = io.WantCaptureMouse;
    frame.pointerOverUi = ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow);
    frame.devWindowFocused = CheatWindowFocused();

    // The last device the player touched is the one in use; hints follow it.
    const bool keyboardUsed = frame.pressed.any() || frame.mouseClicked[0] || frame.mouseClicked[1] ||
                              frame.mouseClicked[2] || io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f;
    if (keyboardUsed)
        padInUse = false;
    frame.padInUse = padInUse;
    padBefore = frame.pad;
    if (bindingCapture)
        actionsHeldBack = true;
    else if (actionsHeldBack)
    {
        // A control let go this frame would still read as released.
        const bool anyHeld = frame.down.any() || frame.released.any() || frame.mouseDown[0] || frame.mouseDown[1] ||
                             frame.mouseDown[2] || frame.mouseReleased[0] || frame.mouseReleased[1] ||
                             frame.mouseReleased[2] || frame.pad.down.any() || frame.padPrevious.down.any();
        actionsHeldBack = anyHeld;
    }
    if (!actionsHeldBack)
        bindings.Resolve(frame);
}

void InputSystem::PollPad()
{
    PadState pad = readPad ? readPad() : PadState{};
    if (!pad.connected)
        pad = PadState{};
    if (pad.connected || padBefore.connected)
        FeedUiPad(uiPadNavigation ? pad : PadState{});
    polled = pad;
}

void InputSystem::ReadPad()
{
    if (!polled)
        PollPad();
    frame.padPrevious = padBefore;
    frame.pad = *polled;
    polled.reset();
    if (!frame.pad.connected)
    {
        padInUse = false;
        return;
    }
    const bool buttonPressed = (frame.pad.down & ~padBefore.down).any();
    const Vec2f rightStick{frame.pad.axes[2], frame.pad.axes[3]};
    const bool sticksMoved = std::fabs(frame.pad.axes[0]) > AimDeadZone || std::fabs(frame.pad.axes[1]) > AimDeadZone ||
                             rightStick.Length() > AimDeadZone || frame.pad.axes[4] > 0.0f || frame.pad.axes[5] > 0.0f;
    if (buttonPressed || sticksMoved)
        padInUse = true;
    if (rightStick.Length() > AimDeadZone && std::isfinite(rightStick.x) && std::isfinite(rightStick.y))
    {
        frame.padAiming = true;
        lastPadAim = rightStick / std::max(rightStick.Length(), 1.0f);
    }
    // The aim stays where the stick left it, so the turrets hold their line.
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    const float reach = AimReach * std::min(size.x, size.y);
    frame.padAimCursor = {size.x / 2.0f + lastPadAim.x * reach, size.y / 2.0f + lastPadAim.y * reach};
}

void InputSystem::Update(float)
{
    modalPopupOpen = ImGui::GetCurrentContext() != nullptr && ImGui::GetTopMostPopupModal() != nullptr;
    frame.cursorWorld = toWorld ? toWorld(frame.cursor) : Vec2f{};
}
