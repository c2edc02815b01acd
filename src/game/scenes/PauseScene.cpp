/*
 * Shows the pause menu over the running scene and keeps its controls in step with the settings.
 * While the menu is open, each Update draws the frames, makes and places the elements of every
 * page, writes the current values on the controls, and then hides all but the chosen page. That
 * order matters: elements must exist before they are styled or shown. Button clicks mostly just
 * change shared state such as pausePage, which the next pass picks up. When the menu closes,
 * Update marks the elements for removal.
 */
#include "game/scenes/PauseScene.h"

#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/Trace.h"
#include "game/options/ControlsFile.h"
#include "game/options/OptionsFile.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/pause/ControlsPage.h"
#include "game/scenes/pause/PageViews.h"
#include "game/scenes/pause/PauseLayout.h"
#include "game/scenes/pause/PauseSliders.h"
#include "graphics/WindowState.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiScale.h"
#include "ui/UiSystem.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>

// The page on show, changed by the navigation buttons. None leaves the menu open with no page
// chosen.
PausePage pausePage = PausePage::Options;
// 0 means no tutorial page is chosen; otherwise it is the index in TutorialButtons plus one.
// ShowPage sets it back to 0 on every other page.
int pauseTutorialPage = 0;

namespace
{
using namespace pause_menu;

// Every window of the open menu, back to front: its frames over the scene's own elements,
// its elements over its frames, and the slider and upgrades windows over the controls
// they stand in for.
const std::vector<std::string>& FrontWindows()
{
    // Built on the first call and kept for the whole run; the order of the additions is the
    // stacking order.
    static const std::vector<std::string> windows = []
    {
        std::vector<std::string> all{"PauseMenu", "PauseMenuContent", "PauseMenuNav", "TutorialNav"};
        for (const char* name : ElementNames())
            all.emplace_back(name);
        for (const auto* sliders : {&OptionsSliders(), &AccessibilitySliders()})
            for (const Slider& slider : *sliders)
                all.emplace_back(slider.window);
        all.emplace_back(UpgradesWindow);
        all.emplace_back(ControlsSwitchWindow);
        all.emplace_back(ControlsListWindow);
        // Added last, so the notice lies in front of every other menu window.
        all.emplace_back(UnsavedNoticeWindow);
        return all;
    }();
    return windows;
}

// Only marks the entities, so a lookup by name can still find them for a while; that is why Update
// also checks isDestroyed on the header.
void DestroyElements()
{
    EntityManager& entities = EntityManager::Get();
    for (const char* name : ElementNames())
        for (Entity* entity : entities.FindEntities(name))
            entity->isDestroyed = true;
}

// Choosing the page already shown closes it: with page 2 open, another click on 2 gives 0.
void ToggleTutorialPage(int page)
{
    pauseTutorialPage = pauseTutorialPage == page ? 0 : page;
}

void TogglePage(PausePage page)
{
    pausePage = pausePage == page ? PausePage::None : page;
}

// A button made once and put at its place on the panel (at and size at full size).
void PlaceButton(const Panel& p, const char* name, const char* label, std::function<void()> click, Vec2f at, Vec2f size)
{
    const Vec2f placed = p.At(at.x, at.y);
    const Vec2f sized = p.Size(size.x, size.y);
    CreateButton(name, label, std::move(click), "NO", placed.x, placed.y, sized.x, sized.y, PauseNormalStyle());
    // Placing again on each pass keeps a button that already exists in step with the panel's
    // position and scale.
    Place(name, placed, p.scale, &sized);
}

// A page's option rows, one under the other: a label and its control each.
void PlaceRows(const Panel& p, const OptionRow* rows, std::size_t count, Vec2f firstLabel, Vec2f firstControl)
{
    for (std::size_t k = 0; k < count; ++k)
    {
        const OptionRow& row = rows[k];
        // Rows lie 65 apart at full size, so with a first label at 270.5 the third stands at
        // 400.5; p.At then scales the result.
        const float step = 65.0f * static_cast<float>(k);
        const Vec2f labelAt = p.At(firstLabel.x, firstLabel.y + step);
        CreateFloatingText(row.labelName, row.text, "NO", labelAt.x, labelAt.y, false, LabelColor, LabelFont);
        Place(row.labelName, labelAt, p.scale);
        PlaceButton(p, row.control, row.firstLabel, ControlAction(row.control), {firstControl.x, firstControl.y + step},
                    {ButtonWidth, ButtonHeight});
    }
}

// A page's picture, filling the content area beside the navigation column.
void PlacePicture(const Panel& p, const PagePicture& shown)
{
    // 313 leaves a gap of 8 beside the navigation column, which DrawFrames makes 305 wide.
    const Vec2f at = p.At(313.0f, ContentTop + 8.0f);
    const Vec2f size = p.Size(941.0f, shown.height);
    CreateImage(shown.name, shown.path, "NO", at.x, at.y, size.x, size.y);
    Place(shown.name, at, p.scale, &size);
}

// Asks ImGui for the width of the header as last laid out. If the window does not exist, the trace
// says so and 0 is returned.
float HeaderWindowWidth()
{
    if (const ImGuiWindow* found = ImGui::FindWindowByName(HeaderName))
        return found->Size.x;
    Trace("     [UI] FAILED - Window not found > '%s'", HeaderName);
    return 0.0f;
}
}

// Holds the elements without the frame windows, so ShowPage can hide everything named here and
// leave the frames alone. The reference stays valid for the whole run.
const std::vector<std::string>& PauseMenuElementNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (const char* name : ElementNames())
            all.emplace_back(name);
        return all;
    }();
    return names;
}

PauseScene::PauseScene() : controlsPage(std::make_unique<ControlsPage>())
{
}

// Defaulted here, where ControlsPage is a complete type, because the unique_ptr needs that to
// delete it.
PauseScene::~PauseScene() = default;

void PauseScene::Init()
{
    LoadOptions();
    LoadControls();
}

void PauseScene::Exit()
{
    DestroyElements();
    UiSystem::Get().frontWindows.clear();
    SaveOptions();
}

void PauseScene::Update(float)
{
    // Set by the "Yes" of the title question, which only closes the menu and raises this flag; the
    // scene is switched here, in a later update, and not inside the button's click.
    if (returnToTitle)
    {
        returnToTitle = false;
        SwitchToMainMenu();
    }
    if (!pauseMenuOpen)
    {
        controlsPage->Close();
        // The header stands for the whole set, as BuildAndPlace makes it along with the rest. Once
        // it is gone or marked, the closed menu has nothing left to remove.
        if (Entity* header = EntityManager::Get().FindEntity(HeaderName); header != nullptr && !header->isDestroyed)
            DestroyElements();
        UiSystem::Get().frontWindows.clear();
        return;
    }
    // Closing the menu empties this list, so it is filled once for each opening.
    if (UiSystem::Get().frontWindows.empty())
        UiSystem::Get().frontWindows = FrontWindows();
    // A new UI size marks every element for removal so that BuildAndPlace can make them afresh for
    // it.
    if (UiWidth() != builtWidth || UiHeight() != builtHeight)
    {
        builtWidth = UiWidth();
        builtHeight = UiHeight();
        DestroyElements();
    }
    DrawFrames();
    BuildAndPlace();
    RefreshControls();
    ShowPage();
    DrawUnsavedNotice(CurrentPanel(), pausePage);
}

void PauseScene::DrawFrames() const
{
    const Panel panel = CurrentPanel();
    const float s = panel.scale;
    const ImVec4 clear{0.0f, 0.0f, 0.0f, 0.0f};
    Frame("PauseMenu", panel.x, panel.y, PanelWidth * s, PanelHeight * s, ImVec4(0.0f, 0.0f, 0.0f, 0.8235f), nullptr,
          true);
    Frame("PauseMenuContent", panel.x, panel.content, PanelWidth * s, 700.0f * s, clear, nullptr);
    // The two questions fill the whole width with their answers, so they have no navigation
    // column.
    if (pausePage != PausePage::TitleQuestion && pausePage != PausePage::QuitQuestion)
        Frame("PauseMenuNav", panel.x, panel.content, 305.0f * s, 700.0f * s, clear,
              pausePage == PausePage::Tutorial ? &Violet : &Magenta);
    // The strip for the tutorial's buttons closes off the content area: it starts 630 down and is
    // 70 high, reaching the content's 700, and begins where the 305 wide navigation column ends.
    if (pausePage == PausePage::Tutorial)
        Frame("TutorialNav", panel.x + 305.0f * s, panel.content + 630.0f * s, 945.0f * s, 70.0f * s, clear, &Magenta);
}

// Makes the elements of all pages, whichever is chosen; ShowPage then decides which are seen.
// Places are given at full size and scaled through the panel.
void PauseScene::BuildAndPlace()
{
    const Panel p = CurrentPanel();
    for (const NavButton& nav : NavButtons)
    {
        const PausePage page = nav.page;
        // The navigation button without a page closes the menu. The explicit std::function is
        // needed because a function and a lambda have no common type for the conditional, and page
        // is captured by value because the click comes long after this loop.
        PlaceButton(p, nav.name, nav.label,
                    page == PausePage::None ? std::function<void()>(TogglePauseMenu) : [page] { TogglePage(page); },
                    {15.0f, ContentTop + nav.dy}, {ButtonWidth, ButtonHeight});
    }
    PlaceRows(p, OptionsRows, std::size(OptionsRows), {502.5f, 270.5f}, {777.5f, 262.5f});
    PlaceRows(p, AccessibilityRows, std::size(AccessibilityRows), {440.0f, 270.5f}, {840.0f, 262.5f});
    PlacePicture(p, ControlsPicture);
    for (const PagePicture& shown : TutorialPictures)
        PlacePicture(p, shown);
    for (std::size_t i = 0; i < std::size(TutorialButtons); ++i)
    {
        // Numbered from 1, since 0 stands for no tutorial page.
        const int page = static_cast<int>(i) + 1;
        PlaceButton(p, TutorialButtons[i].name, TutorialButtons[i].label, [page] { ToggleTutorialPage(page); },
                    {TutorialButtons[i].dx, ContentTop + 640.0f}, {200.0f, 50.0f});
    }
    // The two answers share the content area as halves, "Yes" from 0 to 625 and "No" from 625 to
    // 1250. TogglePauseMenu also lifts the pause before the scene is left.
    PlaceButton(p, TitleQuestion[0], "Yes",
                [this]
                {
                    TogglePauseMenu();
                    returnToTitle = true;
                },
                {0.0f, ContentTop}, {625.0f, 700.0f});
    PlaceButton(p, TitleQuestion[1], "No", [] { pausePage = PausePage::None; }, {625.0f, ContentTop}, {625.0f, 700.0f});
    PlaceButton(p, QuitQuestion[0], "Yes", [] { gameActive = false; }, {0.0f, ContentTop}, {625.0f, 700.0f});
    PlaceButton(p, QuitQuestion[1], "No", [] { pausePage = PausePage::None; }, {625.0f, ContentTop}, {625.0f, 700.0f});

    // The header centres on the panel by its own window, which exists once it has been drawn.
    const Vec2f headerAt = p.At(0.0f, 30.0f);
    // A non-null result means the header was made in this very pass and has no window to measure
    // yet.
    const bool madeNow = CreateFloatingText(HeaderName, "Paused", "NO", headerAt.x, headerAt.y, true, LabelColor,
                                            "PauseMenuHeader") != nullptr;
    // The comma expression writes the trace line and then yields 0, so in its first pass the
    // header starts near the panel's middle; later passes shift it left by half its measured
    // width.
    const float width =
        madeNow ? (Trace("     [UI] FAILED - Window not found > '%s'", HeaderName), 0.0f) : HeaderWindowWidth();
    Place(HeaderName, {p.x + PanelWidth * p.scale / 2.0f - width / 2.0f + 10.0f, headerAt.y}, p.scale);
}

void PauseScene::RefreshControls()
{
    ShowToggle("buttonFullscreen", fullscreen);
    ShowToggle("buttonVSync", vSync);
    ShowToggle("buttonVFX", vfx);
    ShowToggle("buttonCameraMode", cameraFollow);
    ShowToggle("buttonEpilepsyMode", epilepsyMode);
    // Volumes are shown as rounded percentages: 0.35 reads "35", while 0 reads "Off" and loses the
    // highlight.
    for (const auto& [name, value] : {std::pair{"buttonSFX", sfxVolume}, std::pair{"buttonMusic", musicVolume}})
    {
        const std::string label = value > 0.0f ? std::to_string(static_cast<int>(std::lround(value * 100.0f))) : "Off";
        Style(name, value > 0.0f ? PauseSelectedStyle() : PauseNormalStyle(), &label);
    }
    if (FindLiveNamed<UiButton>("buttonMouseSensitivity") != nullptr)
    {
        // Only the label is rounded: a sensitivity of 2.6 reads "3" and stays 2.6. The clamp below
        // keeps the setting between 1 and 4 while the button exists.
        const std::string label = std::to_string(static_cast<int>(std::lround(mouseSensitivity)));
        Style("buttonMouseSensitivity", PauseSelectedStyle(), &label);
        mouseSensitivity = std::clamp(mouseSensitivity, 1.0f, 4.0f);
    }
    // Only modes 1 to 3 count as filters; checking this first also keeps any other value from
    // being used as an index into ColorblindNames.
    const bool filterOn = colorBlindMode >= 1 && colorBlindMode <= 3;
    const std::string modeLabel = filterOn ? ColorblindNames[colorBlindMode] : "Off";
    const std::string intensityLabel = std::to_string(static_cast<int>(std::lround(colorFilterIntensity * 100.0f)));
    // A filter at zero intensity changes nothing on screen, so its name is still shown but neither
    // button is lit.
    const bool filterShown = filterOn && colorFilterIntensity != 0.0f;
    Style("buttonColorblindMode", filterShown ? PauseSelectedStyle() : PauseNormalStyle(), &modeLabel);
    Style("buttonColorblindIntensity", filterShown ? PauseSelectedStyle() : PauseNormalStyle(), &intensityLabel);
    const std::string on = "On";
    Style("buttonStationBackground", PauseSelectedStyle(), &on);
    const std::string scale = UiScaleName(uiScaleChoice);
    Style("buttonUiScale", PauseSelectedStyle(), &scale);
}

void PauseScene::ShowPage()
{
    // Everything but the header is hidden first, so the page has only to reveal its own elements
    // and nothing stays behind from the page before.
    for (const std::string& name : PauseMenuElementNames())
        if (name != HeaderName)
            SetHidden(name.c_str(), true);
    // A value outside the enum's range falls back to None before ViewOf uses it. The test relies
    // on None being the first page and QuitQuestion the last.
    if (pausePage < PausePage::None || pausePage > PausePage::QuitQuestion)
        pausePage = PausePage::None;
    const PageView& view = ViewOf(pausePage);
    if (view.withNavigation)
        for (const NavButton& nav : NavButtons)
            SetHidden(nav.name, false);
    view.show(openSlider);
    if (pausePage == PausePage::Controls)
        controlsPage->Show(CurrentPanel());
    else
        controlsPage->Close();
    // A slider left open must not outlast the page it belongs to.
    if (!view.hasSliders)
        CloseSlider(openSlider);
    if (pausePage != PausePage::Tutorial)
        pauseTutorialPage = 0;

    // The header names the page and its navigation button lights up.
    if (UiFloatingText* header = FindLiveNamed<UiFloatingText>(HeaderName))
        header->label = view.header;
    // The button that closes the menu has no page to stand for, so its style is left alone here.
    for (const NavButton& nav : NavButtons)
        if (nav.page != PausePage::None)
            Style(nav.name, nav.page == pausePage && view.withNavigation ? PauseSelectedStyle() : PauseNormalStyle());
    // Six questions' answers carry their own look once they exist.
    for (const char* const* question : {TitleQuestion, QuitQuestion})
        for (int i = 0; i < 2; ++i)
            Style(question[i], PauseQuestionStyle());
    for (std::size_t i = 0; i < std::size(TutorialButtons); ++i)
        Style(TutorialButtons[i].name,
              pauseTutorialPage == static_cast<int>(i) + 1 ? PauseSelectedStyle() : PauseNormalStyle());
    // Has to come after the navigation buttons are revealed above, or they would bring this one
    // back in scenes that offer no upgrades.
    if (currentSceneKind == SceneKind::MainMenu || currentSceneKind == SceneKind::Reward ||
        currentSceneKind == SceneKind::Credits || currentSceneKind == SceneKind::Victory)
        SetHidden("buttonNavUpgrades", true);
}

// The pause request, the music and the flag change together. The page is reset on opening as well
// as closing, so the menu always opens on Options.
void TogglePauseMenu()
{
    pauseMenuOpen = !pauseMenuOpen;
    RequestPause(PauseRequester::PauseMenu, pauseMenuOpen);
    SetMusicPaused(pauseMenuOpen);
    pausePage = PausePage::Options;
}

// Outside the station it returns before storing the choice. Inside it, the old background is
// marked for removal and the new one made at once.
void ApplyStationBackground(int choice)
{
    if (currentSceneKind != SceneKind::Station)
        return;
    stationBackgroundChoice = choice;
    EntityManager& entities = EntityManager::Get();
    // All variants are marked, whichever was in use, and this must come before the new ones are
    // made: they share these names and would be marked too.
    for (const char* name : {"StationBackground", "StarsBackground", "StationGrid", "PlanetsBackground"})
        for (Entity* entity : entities.FindEntities(name))
            entity->isDestroyed = true;
    // 0 is the station picture, 2 the stars with planets and 3 the grid; any other value, 1
    // included, leaves no background entity.
    switch (choice)
    {
    case 0: entities.MakeEntity("StationBackground", ""); break;
    case 2:
        entities.MakeEntity("StarsBackground", "");
        entities.MakeEntity("PlanetsBackground", "");
        break;
    case 3: entities.MakeEntity("StationGrid", ""); break;
    default: break;
    }
}
