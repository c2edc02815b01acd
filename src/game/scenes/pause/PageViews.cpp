/*
 * Looks up, for a pause menu page, its header, its column setting and the function that fills its
 * content area each frame. ViewOf picks the row by the enum's value, and the row's function then
 * works on elements found by name. These functions reveal their own page's elements and leave
 * those of other pages as they are. The option pages also run their sliders, passing along the
 * name of the open one, which the caller keeps between frames.
 */
#include "game/scenes/pause/PageViews.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/OptionValues.h"
#include "game/economy/AcquiredUpgrades.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/pause/PauseLayout.h"
#include "game/scenes/pause/PauseSliders.h"
#include "game/ships/Ship.h"

#include <imgui.h>

#include <iterator>

namespace pause_menu
{
namespace
{
void ShowRows(const OptionRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        SetHidden(rows[i].labelName, false);
        SetHidden(rows[i].control, false);
    }
}

void ShowNothing(std::string&)
{
}

void ShowOptions(std::string& openSlider)
{
    // The rows must be revealed before the sliders run: RunPageSliders hides the button under the
    // open slider, and revealing afterwards would bring it back on top.
    ShowRows(OptionsRows, std::size(OptionsRows));
    RunPageSliders(OptionsSliders(), OptionsRows, std::size(OptionsRows), false, openSlider);
}

void ShowAccessibility(std::string& openSlider)
{
    ShowRows(AccessibilityRows, std::size(AccessibilityRows));
    RunPageSliders(AccessibilitySliders(), AccessibilityRows, std::size(AccessibilityRows), true, openSlider);
    // Mode 0 is "Off" in ColorblindNames, so an intensity would have nothing to act on. This comes
    // after ShowRows, which has just revealed both elements.
    if (colorBlindMode == 0)
    {
        SetHidden("buttonColorblindIntensity", true);
        SetHidden("textColorblindIntensity", true);
    }
}

void ShowControls(std::string&)
{
    SetHidden(ControlsPicture.name, false);
}

void ShowTutorial(std::string&)
{
    for (const TutorialButton& button : TutorialButtons)
        SetHidden(button.name, false);
    // The page counts from 1: page 2 shows TutorialPictures[1], while 0 or 5 shows the buttons
    // with no picture.
    if (pauseTutorialPage >= 1 && pauseTutorialPage <= static_cast<int>(std::size(TutorialPictures)))
        SetHidden(TutorialPictures[pauseTutorialPage - 1].name, false);
}

// The upgrades the ship carries, drawn by the UI library in the content area.
void ShowUpgrades(std::string&)
{
    const Panel p = CurrentPanel();
    const Vec2f at = p.At(307.0f, ContentTop + 2.0f);
    const Vec2f size = p.Size(941.0f, 696.0f);
    ImGui::SetNextWindowPos(ImVec2(at.x, at.y));
    ImGui::SetNextWindowSize(ImVec2(size.x, size.y));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    ImGui::Begin(UpgradesWindow, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(p.scale);
    const Entity* player = EntityManager::Get().GetPlayerShip();
    const Ship* ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
    // Without a player ship, or a Ship component on it, an empty list is drawn.
    DrawAcquiredUpgrades(ship != nullptr ? ship->augments : AugmentList{}, augmentTable, p.scale);
    ImGui::End();
    ImGui::PopStyleColor();
}

void ShowTitleQuestion(std::string&)
{
    for (const char* name : TitleQuestion)
        SetHidden(name, false);
}

void ShowQuitQuestion(std::string&)
{
    for (const char* name : QuitQuestion)
        SetHidden(name, false);
}

// The rows stand in the order of PausePage, since the enum's value is the index.
constexpr PageView PageViews[] = {
    {"Paused", true, ShowNothing},
    {"Options", true, ShowOptions, true},
    {"Accessibility", true, ShowAccessibility, true},
    {"Controls", true, ShowControls},
    {"Tutorial", true, ShowTutorial},
    {"Upgrades", true, ShowUpgrades},
    {"Return to Title Screen?", false, ShowTitleQuestion},
    {"Quit to Desktop?", false, ShowQuitQuestion},
};
// Checks the number of rows only; two swapped rows would still compile.
static_assert(std::size(PageViews) == static_cast<std::size_t>(PausePage::QuitQuestion) + 1);
}

const PageView& ViewOf(PausePage page)
{
    return PageViews[static_cast<std::size_t>(page)];
}
}
