/*
 * Draws a clickable button in a window of its own and turns mouse and pad focus into its state,
 * sounds and clicks. Draw picks the text and border colours from the state the last frame left,
 * submits the ImGui button, and only then works out the new state, so those colours follow one
 * frame behind. Hover makes the change of state and plays the sound that goes with it, using sound
 * latches shared by the buttons.
 */
#include "ui/UiButton.h"

#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "graphics/Fonts.h"
#include "ui/ButtonSounds.h"
#include "ui/UiWindow.h"

#include <algorithm>

// The table has no entry for onClick or the state flags, so JSON does not carry them and code has
// to set them.
constexpr auto UiButtonFields = std::tuple_cat(UiFields, std::tuple{UiAnchorField, Field("label", &UiButton::label),
                                                                    Field("imageFilepath", &UiButton::imageFilepath),
                                                                    Field("style", &UiButton::style)});

QUILLANE_JSON_FROM_FIELDS(UiButton, UiButtonFields)

void UiButton::Load(Entity&)
{
    InitButtonSounds();
}

// Replaces Ui::Init without calling it, so imguiName is not filled here; Draw skips a button whose
// name is empty.
void UiButton::Init(Entity&)
{
    InitButtonSounds();
}

namespace
{
ImVec4 ToImGui(const Color& c)
{
    return {c.r, c.g, c.b, c.a};
}
}

void UiButton::Draw(Entity&)
{
    if (imguiName.empty() || hidden)
        return;
    const bool blocked = uiButtonsBlocked;
    // Blocking changes only what is shown: state itself is left alone and counts again once the
    // block ends.
    const ButtonState shown = blocked ? ButtonState::Idle : state;
    const Color& text = shown == ButtonState::Pressed   ? style.textClickedColor
                        : shown == ButtonState::Hovered ? style.textHoverColor
                                                        : style.textColor;
    const Color& border = shown == ButtonState::Pressed   ? style.borderClickedColor
                          : shown == ButtonState::Hovered ? style.borderHoverColor
                                                          : style.borderColor;
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(text));
    ImGui::PushStyleColor(ImGuiCol_Border, ToImGui(border));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, style.borderStroke);
    const ElementFont font(style.fontID);

    PlaceElementWindow(*this);
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(style.fillColor));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui(style.fillHoverColor));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToImGui(style.fillClickedColor));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, style.borderCornerRadius);
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    // Held at zero, since a padding of 2 would otherwise become -1.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padding.x, std::max(0.0f, padding.y - 3.0f)));
    // The pad moves among the game's buttons by PadNavigation, not by the UI library's own
    // navigation inside each button's window.
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNavInputs;
    if (blocked)
        flags |= ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoNav;
    BeginElementWindow(imguiName, flags);
    ImGui::SetWindowFontScale(textScale);

    const bool clicked = ImGui::Button(label.c_str(), ImVec2(size.x, size.y));
    const bool mouseDown = ImGui::IsMouseDown(ImGuiMouseButton_Left);
    if (!blocked)
    {
        if (clicked)
        {
            // ImGui normally reports a click on release, when the mouse is already up, so this
            // flag is set here and used up further down in the same frame.
            pressed = true;
            if (mouseDown)
                state = ButtonState::Pressed;
        }
        else if (mouseDown && pressed)
            state = ButtonState::Pressed;
    }

    const Vec2f at = AnchorPoint(*this);
    // On the pad the resting pointer hovers nothing; the pad's focus does.
    const bool hoveredNow = InputSystem::Get().Frame().padInUse
                                ? padFocus
                                : ImGui::IsMouseHoveringRect(ImVec2(at.x, at.y), ImVec2(at.x + size.x, at.y + size.y));
    // Kept current even while blocked; only the state, the sounds and the click stop.
    hovered = hoveredNow;
    if (!blocked)
    {
        if (pressed && !mouseDown)
        {
            // The flag and the state are settled before onClick runs, so the callback finds the
            // click finished and the next frame does not repeat it.
            pressed = false;
            state = hoveredNow ? ButtonState::Hovered : ButtonState::Idle;
            if (onClick)
                onClick();
        }
        Hover(hoveredNow, ImGui::IsMouseClicked(ImGuiMouseButton_Left));
    }

    ImGui::End();
    // Everything pushed above must come off again: three style variables and five colours in all,
    // or the rest would leak into the windows drawn next.
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
}

void UiButton::Hover(bool hoveredNow, bool leftPressedNow)
{
    previousState = state;
    state = hoveredNow && leftPressedNow ? ButtonState::Pressed : hoveredNow ? ButtonState::Hovered : ButtonState::Idle;
    // Sounds belong to a change of state, so a button resting in one state touches no latch.
    if (state == previousState)
        return;
    switch (state)
    {
    case ButtonState::Idle: buttonSounds.hover.playedLatch = false; break;
    case ButtonState::Hovered:
        // Coming back from Pressed is not a new arrival on the button, so the accept latch stays
        // as it was.
        if (previousState != ButtonState::Pressed)
            buttonSounds.accept.playedLatch = false;
        buttonSounds.hover.PlayOnce();
        break;
    case ButtonState::Pressed:
        buttonSounds.deny.playedLatch = false;
        if (denied)
            buttonSounds.deny.PlayOnce();
        else
            buttonSounds.accept.PlayOnce();
        break;
    }
}
