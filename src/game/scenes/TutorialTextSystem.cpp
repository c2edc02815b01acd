/*
 * Shows the tutorial line in an ImGui window for as long as the public show flag is set. Update
 * repeats the pause request each frame while pauseWhileShown is set, until Continue is down; then
 * it releases the pause and clears both flags.
 */
#include "game/scenes/TutorialTextSystem.h"

#include "engine/FrameState.h"
#include "engine/input/InputSystem.h"
#include "graphics/WindowState.h"

#include <imgui.h>

TutorialTextSystem& TutorialTextSystem::Get()
{
    static TutorialTextSystem instance;
    return instance;
}

void TutorialTextSystem::Update(float)
{
    if (show && pauseWhileShown)
        RequestPause(PauseRequester::TutorialText, true);
    const InputFrame& input = InputSystem::Get().Frame();
    if (!show || input.devWindowFocused || !input.Down(Action::Continue))
        return;
    if (pauseWhileShown)
        RequestPause(PauseRequester::TutorialText, false);
    show = false;
    // Cleared with the line, so the next one holds the game only if it is asked to.
    pauseWhileShown = false;
}

void TutorialTextSystem::Draw()
{
    if (!show)
        return;
    const ImVec2 size{400.0f * windowScale, 100.0f * windowScale};
    ImGui::SetNextWindowPos({(UiWidth() - size.x) / 2.0f, UiHeight() - 25.0f * windowScale - size.y});
    ImGui::SetNextWindowSize(size);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("Tutorial", nullptr, flags))
        ImGui::TextUnformatted(text.c_str());
    ImGui::End();
}
