#include "engine/input/InputSystem.h"

#include "engine/FrameState.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>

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

void InputSystem::Update(float)
{
    modalPopupOpen = ImGui::GetCurrentContext() != nullptr && ImGui::GetTopMostPopupModal() != nullptr;
}

Vec2f ScreenToWorld()
{
    const ImVec2 cursor = ImGui::GetIO().MousePos;
    const float nx = 2.0f * cursor.x / static_cast<float>(screenWidth) - 1.0f;
    const float ny = 1.0f - 2.0f * cursor.y / static_cast<float>(screenHeight);
    const std::array<float, 4> world = ComputeProjView().Inverse() * std::array<float, 4>{nx, ny, -1.0f, 1.0f};
    return {world[0] / world[3] / windowScale, world[1] / world[3] / windowScale};
}
