/*
 * Works out where the pause panel lies in the window and changes the menu's elements by name.
 * CurrentPanel gives the corner and scale from which positions are derived; the other helpers look
 * an element up on each call, so they keep no pointers, and a name that finds nothing is passed
 * over silently. Frame draws an empty UI library window as a backdrop, and ElementNames gathers
 * the names from the layout tables.
 */
#include "game/scenes/pause/PauseLayout.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "graphics/WindowState.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace pause_menu
{
Panel CurrentPanel()
{
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    const float width = UiWidth();
    const float height = UiHeight();
    // The tighter side decides, and the panel never grows past full size. A 1024 × 768 window
    // gives 984 / 1250 = 0.787 across and 728 / 800 = 0.91 down, so the scale is 0.787 and the
    // panel 984 wide, with its left edge at 20. The lower bound of 0.1 keeps the scale positive in
    // a tiny window.
    const float scale = std::max(0.1f, std::min({1.0f, (width - 2.0f * ScreenMargin) / PanelWidth,
                                                 (height - 2.0f * ScreenMargin) / PanelHeight}));
    // On whole pixels, where the UI library puts the panel's frame.
    const float x = std::floor(width / 2.0f - PanelWidth * scale / 2.0f) + origin.x;
    const float y = std::floor(height / 2.0f - PanelHeight * scale / 2.0f) + origin.y;
    return {x, y, y + 100.0f * scale, scale};
}

void SetHidden(const char* name, bool hidden)
{
    // The first kind found under the name wins, and the others are left alone.
    if (UiButton* button = FindLiveNamed<UiButton>(name))
        button->hidden = hidden;
    else if (UiFloatingText* text = FindLiveNamed<UiFloatingText>(name))
        text->hidden = hidden;
    else if (UiImage* image = FindLiveNamed<UiImage>(name))
        image->hidden = hidden;
}

void Place(const char* name, Vec2f at, float scale, const Vec2f* size)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    if (entity == nullptr || entity->isDestroyed)
        return;
    // Each kind is asked for in turn, since the fields set below belong to their common base, Ui.
    Ui* element = entity->GetComponent<UiButton>();
    if (element == nullptr)
        element = entity->GetComponent<UiFloatingText>();
    if (element == nullptr)
        element = entity->GetComponent<UiImage>();
    if (element == nullptr)
        return;
    element->pos = at;
    element->textScale = scale;
    if (size != nullptr)
        element->size = *size;
}

void Style(const char* name, const ButtonStyle& style, const std::string* label)
{
    if (UiButton* button = FindLiveNamed<UiButton>(name))
    {
        button->style = style;
        if (label != nullptr)
            button->label = *label;
    }
}

void ShowToggle(const char* name, bool on)
{
    const std::string label = on ? "On" : "Off";
    Style(name, on ? PauseSelectedStyle() : PauseNormalStyle(), &label);
}

void Frame(const char* name, float x, float y, float width, float height, const ImVec4& fill, const ImVec4* border,
           bool blocksMouse)
{
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10.0f, 10.0f));
    // Without a border both its width and its colour are zeroed.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border != nullptr ? 2.0f : 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
    ImGui::PushStyleColor(ImGuiCol_Border, border != nullptr ? *border : ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    // NoInputs lets the pointer through to what lies below. A blocking frame takes the pointer but
    // stays out of pad and keyboard navigation, and neither kind comes forward when focused.
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus |
                     (blocksMouse ? ImGuiWindowFlags_NoNav : ImGuiWindowFlags_NoInputs));
    ImGui::End();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(3);
}

std::vector<const char*> ElementNames()
{
    std::vector<const char*> names{HeaderName};
    for (const NavButton& nav : NavButtons)
        names.push_back(nav.name);
    // Going through a pointer loses the array's length, so the 2 must match the entries in both
    // questions.
    for (const char* const* question : {TitleQuestion, QuitQuestion})
        names.insert(names.end(), question, question + 2);
    for (const OptionRow& row : OptionsRows)
        names.push_back(row.labelName);
    for (const OptionRow& row : AccessibilityRows)
        names.push_back(row.labelName);
    for (const OptionRow& row : OptionsRows)
        names.push_back(row.control);
    for (const OptionRow& row : AccessibilityRows)
        names.push_back(row.control);
    names.push_back(ControlsPicture.name);
    for (const PagePicture& picture : TutorialPictures)
        names.push_back(picture.name);
    for (const TutorialButton& button : TutorialButtons)
        names.push_back(button.name);
    return names;
}
}
