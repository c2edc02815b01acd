/*
 * Draws a line of text in a window with no background and no input, and ties its keys to JSON.
 */
#include "ui/UiFloatingText.h"

#include "ecs/Entity.h"
#include "graphics/Fonts.h"
#include "ui/UiWindow.h"

constexpr auto UiFloatingTextFields = std::tuple_cat(UiFields, std::tuple{Field("label", &UiFloatingText::label)});

QUILLANE_JSON_FROM_FIELDS(UiFloatingText, UiFloatingTextFields)

void UiFloatingText::Draw(Entity& owner)
{
    if (imguiName.empty() || hidden)
        return;
    const ElementFont fontScope(font);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(textColor.r, textColor.g, textColor.b, textColor.a));
    PlaceElementWindow(*this);
    BeginElementWindow(owner.name, ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoNav);
    ImGui::SetWindowFontScale(textScale);
    if (centred)
    {
        // Measured after the font and the scale are set, so the width is that of the text as
        // drawn: 100 wide in a window of 300, it starts at 100.
        const float width = ImGui::CalcTextSize(label.c_str()).x;
        ImGui::SetCursorPosX((ImGui::GetWindowSize().x - width) * 0.5f);
    }
    ImGui::TextUnformatted(label.c_str());
    ImGui::End();
    ImGui::PopStyleColor();
}
