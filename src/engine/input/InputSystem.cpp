#include "engine/input/InputSystem.h"

#include "engine/FrameState.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cmath>
#include <cstring>

namespace
{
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
}

void InputSystem::Update(float)
{
    modalPopupOpen = ImGui::GetCurrentContext() != nullptr && ImGui::GetTopMostPopupModal() != nullptr;
    frame.cursorWorld = toWorld ? toWorld(frame.cursor) : Vec2f{};
}
