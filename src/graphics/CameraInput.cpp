#include "graphics/CameraInput.h"

#include "ui/CheatSystem.h"

#include <imgui.h>

namespace
{
float Axis(ImGuiKey positive, ImGuiKey negative)
{
    return (ImGui::IsKeyDown(positive) ? 1.0f : 0.0f) - (ImGui::IsKeyDown(negative) ? 1.0f : 0.0f);
}
}

CameraInput ReadCameraInput()
{
    CameraInput input;
    input.dragHeld = ImGui::IsMouseDown(ImGuiMouseButton_Right);
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    input.mouseInWindow = ImGui::IsMouseHoveringRect(
        viewport->Pos, ImVec2(viewport->Pos.x + viewport->Size.x, viewport->Pos.y + viewport->Size.y), false);
    if (CheatSystem::Get().WindowFocused())
        return input;
    input.wheel = ImGui::GetIO().MouseWheel;
    if (!ImGui::IsKeyDown(ImGuiKey_LeftShift))
        return input;
    input.pan = {Axis(ImGuiKey_D, ImGuiKey_A), Axis(ImGuiKey_W, ImGuiKey_S)};
    input.zoomKeys = Axis(ImGuiKey_Q, ImGuiKey_E);
    input.turnKeys = Axis(ImGuiKey_Z, ImGuiKey_X);
    return input;
}
