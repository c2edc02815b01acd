/*
 * Draws the gear in the window's top right corner and toggles the pause menu when it is clicked.
 * The click is worked out from the game's own input frame, with the press remembered between
 * frames, while the UI library's button only shows the picture. It is meant to be called once per
 * frame, as both the drawing and the press tracking happen in the one function.
 */
#include "game/scenes/PauseScene.h"

#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "ui/UiTexture.h"

#include <imgui.h>

namespace
{
// True from a left press on the gear until the button is released, wherever that happens.
bool settingsPressed = false;
}

void DrawSettingsButton()
{
    const Texture* idle = GetTexture("Assets/Icon/iconSettings_DEFAULT.png", 1, 1, true);
    const Texture* hover = GetTexture("Assets/Icon/iconSettings_HOVERED.png", 1, 1, true);
    const Texture* clicked = GetTexture("Assets/Icon/iconSettings_CLICKED.png", 1, 1, true);
    // All three pictures are needed, since any of them may be picked below; if one is missing, no
    // button is drawn and no click is taken.
    if (idle == nullptr || hover == nullptr || clicked == nullptr)
        return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The 60 is the button's 50 plus a margin of 10: in a work area 1920 wide starting at 0, the
    // gear spans 1860 to 1910.
    const ImVec2 at{viewport->WorkPos.x + viewport->WorkSize.x - 60.0f, viewport->WorkPos.y + 10.0f};
    ImGui::SetNextWindowPos(at);
    ImGui::SetNextWindowSize(ImVec2(50.0f, 50.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    const ImVec4 clear{0.0f, 0.0f, 0.0f, 0.0f};
    ImGui::PushStyleColor(ImGuiCol_WindowBg, clear);
    ImGui::PushStyleColor(ImGuiCol_Border, clear);
    ImGui::PushStyleColor(ImGuiCol_Button, clear);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, clear);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, clear);
    ImGui::Begin("UiSettingsButtonWindow", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoNav);
    const InputFrame& input = InputSystem::Get().Frame();
    const bool inside = input.cursor.x >= at.x && input.cursor.x <= at.x + 50.0f && input.cursor.y >= at.y &&
                        input.cursor.y <= at.y + 50.0f;
    if (inside && input.MouseClicked(MouseButton::Left))
        settingsPressed = true;
    else if (input.MouseReleased(MouseButton::Left))
    {
        // Only a click that began on the gear opens the menu, not a drag that ends there.
        if (inside && settingsPressed)
            TogglePauseMenu();
        // Cleared even when the release is off the gear, so that an abandoned press cannot pair
        // with a later release.
        settingsPressed = false;
    }
    // An open menu keeps the clicked picture wherever the pointer is. During a press that began on
    // the gear, the picture falls back to idle while the pointer is off it, showing that letting
    // go there does nothing.
    const Texture* picture = pauseMenuOpen                                           ? clicked
                             : settingsPressed && input.MouseDown(MouseButton::Left) ? (inside ? clicked : idle)
                             : inside                                                ? hover
                                                                                     : idle;
    // The button's own result is ignored, as the click has been handled above.
    ImGui::ImageButton("SettingsButton", UiTextureId(*picture), ImVec2(50.0f, 50.0f));
    ImGui::End();
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar(6);
}
