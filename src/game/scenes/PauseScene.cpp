#include "game/scenes/PauseScene.h"

#include "audio/AudioSystem.h"
#include "audio/MusicSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"
#include "game/economy/AcquiredUpgrades.h"
#include "game/economy/GeneralBalancing.h"
#include "game/options/OptionsFile.h"
#include "game/scenes/SceneFlow.h"
#include "game/ships/Ship.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/PostProcessor.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"
#include "ui/UiSystem.h"
#include "ui/UiTexture.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>

int pausePage = 1;
int pauseTutorialPage = 0;

namespace
{
constexpr float PanelWidth = 1250.0f;
constexpr float PanelHeight = 800.0f;
constexpr float ButtonWidth = 275.0f;
constexpr float ButtonHeight = 50.0f;
constexpr ImVec4 Magenta{1.0f, 0.0f, 0.898f, 1.0f};
constexpr ImVec4 Violet{0.7412f, 0.0f, 1.0f, 1.0f};
constexpr Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* LabelFont = "PauseMenuSubHeader";
constexpr const char* HeaderName = "pauseHeader";
constexpr const char* UpgradesWindow = "Acquired Upgrades";
constexpr const char* UnsavedNoticeWindow = "##OptionsUnsaved";

constexpr float ScreenMargin = 20.0f; // kept free around a panel shrunk to fit

// The panel's corner (X, Y) and the top of its content area (C), in window pixels, and its
// scale: the menu is laid out for a 1250 × 800 panel, and on a screen too small for that
// (with a margin) every position, size and text of it shrinks by the same share.
struct Panel
{
    float x;
    float y;
    float content;
    float scale;

    // A point of the panel's own layout (X + dx, Y + dy at full size) on the screen.
    Vec2f At(float dx, float dy) const { return {x + dx * scale, y + dy * scale}; }
    Vec2f Size(float width, float height) const { return {width * scale, height * scale}; }
};

Panel CurrentPanel()
{
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    const float scale = std::max(0.1f, std::min({1.0f, (width - 2.0f * ScreenMargin) / PanelWidth,
                                                 (height - 2.0f * ScreenMargin) / PanelHeight}));
    // On whole pixels, where the UI library puts the panel's frame.
    const float x = std::floor(width / 2.0f - PanelWidth * scale / 2.0f) + origin.x;
    const float y = std::floor(height / 2.0f - PanelHeight * scale / 2.0f) + origin.y;
    return {x, y, y + 100.0f * scale, scale};
}

struct NavButton
{
    const char* name;
    const char* label;
    float dy; // below the content's top
    int page; // 0: Resume
};
constexpr NavButton NavButtons[] = {
    {"buttonNavOptions", "Options", 15.0f, 1},    {"buttonNavAccessibility", "Accessibility", 80.0f, 2},
    {"buttonNavControls", "Controls", 145.0f, 3}, {"buttonNavTutorial", "Tutorial", 210.0f, 4},
    {"buttonNavUpgrades", "Upgrades", 275.0f, 5}, {"buttonNavResume", "Resume", 505.0f, 0},
    {"buttonNavTitle", "Title", 570.0f, 6},       {"buttonNavQuit", "Quit", 635.0f, 7},
};

enum class ControlKind
{
    Toggle,
    Slider,
};

struct OptionRow
{
    const char* labelName;
    const char* text;
    const char* control;
    ControlKind kind;
    const char* firstLabel;
};
constexpr OptionRow OptionsRows[] = {
    {"textFullscreen", "Full screen", "buttonFullscreen", ControlKind::Toggle, "On"},
    {"textVSync", "V-Sync", "buttonVSync", ControlKind::Toggle, "On"},
    {"textVFX", "VFX filters", "buttonVFX", ControlKind::Toggle, "On"},
    {"textSFX", "SFX volume", "buttonSFX", ControlKind::Slider, "On"},
    {"textMusic", "Music volume", "buttonMusic", ControlKind::Slider, "Volume"},
};
constexpr OptionRow AccessibilityRows[] = {
    {"textMouseSensitivity", "Mouse sensitivity", "buttonMouseSensitivity", ControlKind::Slider, "On"},
    {"textCameraMode", "Camera follow", "buttonCameraMode", ControlKind::Toggle, "On"},
    {"textEpilepsyMode", "Photosensitive mode", "buttonEpilepsyMode", ControlKind::Toggle, "On"},
    {"textStationBackground", "Station background", "buttonStationBackground", ControlKind::Slider, "Default"},
    {"textColorblindMode", "Colorblind mode", "buttonColorblindMode", ControlKind::Slider, "On"},
    {"textColorblindIntensity", "Intensity", "buttonColorblindIntensity", ControlKind::Slider, "On"},
};

struct PagePicture
{
    const char* name;
    const char* path;
    float height;
};
constexpr PagePicture ControlsPicture{"infographicControls", "Assets/Prop/Scenes/Tutorial/infographic_Controls.png",
                                      696.0f};
constexpr PagePicture TutorialPictures[] = {
    {"infographicTutorialPiloting", "Assets/Prop/Scenes/Tutorial/infographic_TutorialPiloting.png", 626.0f},
    {"infographicTutorialObjective", "Assets/Prop/Scenes/Tutorial/infographic_TutorialObjective.png", 626.0f},
    {"infographicTutorialCombat", "Assets/Prop/Scenes/Tutorial/infographic_TutorialCombat.png", 626.0f},
    {"infographicTutorialStation", "Assets/Prop/Scenes/Tutorial/infographic_TutorialStation.png", 626.0f},
};

struct TutorialButton
{
    const char* name;
    const char* label;
    float dx;
};
constexpr TutorialButton TutorialButtons[] = {
    {"buttonTutorialPiloting", "Piloting", 355.0f},
    {"buttonTutorialObjective", "Objective", 570.0f},
    {"buttonTutorialCombat", "Combat", 785.0f},
    {"buttonTutorialStation", "Station", 1000.0f},
};

constexpr const char* TitleQuestion[] = {"buttonNavTitleDestructiveYes", "buttonNavTitleDestructiveNo"};
constexpr const char* QuitQuestion[] = {"buttonNavQuitDestructiveYes", "buttonNavQuitDestructiveNo"};

constexpr const char* StationBackgroundNames[] = {"Default", "Blank", "Stars", "Grid"};
constexpr const char* ColorblindNames[] = {"Off", "Protanopia", "Deuteranopia", "Tritanopia"};

// A live (not destroyed) menu element of that name.
template <typename Element>
Element* Live(const char* name)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    return entity != nullptr && !entity->isDestroyed ? entity->GetComponent<Element>() : nullptr;
}

void SetHidden(const char* name, bool hidden)
{
    if (UiButton* button = Live<UiButton>(name))
        button->hidden = hidden;
    else if (UiFloatingText* text = Live<UiFloatingText>(name))
        text->hidden = hidden;
    else if (UiImage* image = Live<UiImage>(name))
        image->hidden = hidden;
}

// Puts the element at its place on the panel, its text at the panel's scale; a size given
// replaces the element's own (a text keeps the size it was measured at).
void Place(const char* name, Vec2f at, float scale, const Vec2f* size = nullptr)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    if (entity == nullptr || entity->isDestroyed)
        return;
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

void Style(const char* name, const ButtonStyle& style, const std::string* label = nullptr)
{
    if (UiButton* button = Live<UiButton>(name))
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

// True while the last write of the options failed: the menu says so under its pages.
bool optionsUnsaved = false;

// The options the player changes are written at once, so a crash keeps them.
void OptionChanged()
{
    optionsUnsaved = !SaveOptions();
}

// One line at the foot of the panel while the options cannot be written.
void DrawUnsavedNotice(const Panel& panel)
{
    if (!optionsUnsaved || (pausePage != 1 && pausePage != 2))
        return;
    const Vec2f at = panel.At(320.0f, PanelHeight - 48.0f);
    const Vec2f size = panel.Size(PanelWidth - 340.0f, 40.0f);
    ImGui::SetNextWindowPos(ImVec2(at.x, at.y));
    ImGui::SetNextWindowSize(ImVec2(size.x, size.y));
    ImGui::Begin(UnsavedNoticeWindow, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoScrollbar);
    ImGui::SetWindowFontScale(panel.scale);
    {
        const FontScope font("KodeMono-SemiBold@26");
        ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.35f, 1.0f),
                           "The options could not be saved: they last until you quit.");
    }
    ImGui::End();
}

void SetVfx(bool on)
{
    vfx = on;
    if (on)
        PostProcessor::Get().ResetEffects();
    else
        PostProcessor::Get().ClearDecorativeEffects();
}

std::function<void()> ControlAction(const char* control)
{
    const std::string name = control;
    if (name == "buttonFullscreen")
        return []
        {
            ToggleFullscreen();
            OptionChanged();
        };
    if (name == "buttonVSync")
        return []
        {
            vSync = !vSync;
            OptionChanged();
        };
    if (name == "buttonVFX")
        return []
        {
            SetVfx(!vfx);
            OptionChanged();
        };
    if (name == "buttonCameraMode")
        return []
        {
            cameraFollow = !cameraFollow;
            CameraManager::Get().SetTurnWithShip(cameraFollow);
            OptionChanged();
        };
    if (name == "buttonEpilepsyMode")
        return []
        {
            epilepsyMode = !epilepsyMode;
            if (epilepsyMode)
                SetVfx(false);
            OptionChanged();
        };
    return {}; // the sliders act through their slider
}

// A slider that takes its button's place while the button is hovered.
struct Slider
{
    const char* control;
    const char* window;
    const char* slider;
    int low;
    int high;
    const char* const* names; // shown instead of the number; null for a number
    std::function<int()> read;
    std::function<void(int)> write;
};

const std::vector<Slider>& OptionsSliders()
{
    static const std::vector<Slider> sliders = {
        {"buttonSFX", "##SliderWindowSFX", "##SliderSFX", 0, 100, nullptr,
         [] { return static_cast<int>(sfxVolume * 100.0f); },
         [](int value)
         {
             sfxVolume = static_cast<float>(value) / 100.0f;
             AudioSystem::Get().SetSfxVolume(sfxVolume);
         }},
        {"buttonMusic", "##SliderWindowMusic", "##SliderMusic", 0, 100, nullptr,
         [] { return static_cast<int>(musicVolume * 100.0f); },
         [](int value)
         {
             musicVolume = static_cast<float>(value) / 100.0f;
             AudioSystem::Get().SetMusicVolume(musicVolume);
         }},
    };
    return sliders;
}

const std::vector<Slider>& AccessibilitySliders()
{
    static const std::vector<Slider> sliders = {
        {"buttonStationBackground", "##SliderWindowStationBackground", "##SliderStationBackground", 0, 3,
         StationBackgroundNames, [] { return stationBackgroundChoice; }, ApplyStationBackground},
        {"buttonColorblindMode", "##SliderWindowColorblindMode", "##SliderColorblindMode", 0, 3, ColorblindNames,
         [] { return colorBlindMode; }, [](int value) { colorBlindMode = value; }},
        {"buttonColorblindIntensity", "##SliderWindowColorblindIntensity", "##SliderColorblindIntensity", 0, 100,
         nullptr, [] { return static_cast<int>(colorFilterIntensity * 100.0f); },
         [](int value) { colorFilterIntensity = static_cast<float>(value) / 100.0f; }},
    };
    return sliders;
}

// The slider's window over its button's place, styled as the menu's controls.
template <typename DrawSlider>
void SliderWindow(const UiButton& button, const char* window, DrawSlider&& draw)
{
    const float scale = CurrentPanel().scale;
    ImGui::SetNextWindowPos(ImVec2(button.pos.x - 8.0f * scale, button.pos.y - 8.0f * scale));
    ImGui::SetNextWindowSize(ImVec2(ButtonWidth * scale, ButtonHeight * scale));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, 50.0f * scale);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0.0f, 5.0f * scale));
    const ImVec4 glass{0.0f, 0.0f, 0.0f, 0.588f};
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, glass);
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, glass);
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, glass);
    ImGui::PushStyleColor(ImGuiCol_SliderGrab, Violet);
    ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, Magenta);
    ImGui::PushStyleColor(ImGuiCol_Border, Magenta);
    ImGui::Begin(window, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::SetWindowFontScale(scale);
    {
        const FontScope font("KodeMono-SemiBold@30");
        ImGui::SetNextItemWidth(ButtonWidth * scale);
        draw();
    }
    ImGui::End();
    ImGui::PopStyleColor(7);
    ImGui::PopStyleVar(7);
}

// Closes the open slider: its button comes back without the hover it kept while hidden.
void CloseSlider(std::string& open)
{
    if (UiButton* button = open.empty() ? nullptr : Live<UiButton>(open.c_str()))
        button->hovered = false;
    open.clear();
}

// Runs the page's open slider. A slider's button is hidden under its slider and so keeps the
// hover it had when it opened; any other slider button hovered has just been reached by the
// pointer and takes over, so only one slider is ever open. Another control under the pointer
// closes it.
void RunPageSliders(const std::vector<Slider>& sliders, const OptionRow* rows, std::size_t rowCount,
                    bool withSensitivity, std::string& open)
{
    bool onPage = false;
    for (std::size_t i = 0; i < rowCount; ++i)
        onPage = onPage || (rows[i].kind == ControlKind::Slider && rows[i].control == open);
    if (!onPage)
        CloseSlider(open);
    const std::string wasOpen = open;
    const auto reached = [&wasOpen](const char* name)
    {
        const UiButton* button = Live<UiButton>(name);
        return name != wasOpen && button != nullptr && button->hovered && !button->hidden;
    };
    if (withSensitivity && reached("buttonMouseSensitivity"))
        open = "buttonMouseSensitivity";
    for (const Slider& slider : sliders)
        if (reached(slider.control))
            open = slider.control;
    for (std::size_t i = 0; i < rowCount; ++i)
        if (rows[i].kind != ControlKind::Slider)
            if (const UiButton* other = Live<UiButton>(rows[i].control);
                other != nullptr && other->hovered && !other->hidden)
                CloseSlider(open);
    for (std::size_t i = 0; i < rowCount; ++i)
        if (rows[i].kind == ControlKind::Slider && rows[i].control != open)
            if (UiButton* button = Live<UiButton>(rows[i].control))
                button->hovered = false;
    UiButton* button = open.empty() ? nullptr : Live<UiButton>(open.c_str());
    if (button == nullptr || !button->hovered)
    {
        open.clear();
        return;
    }
    button->hidden = true;
    if (open == "buttonMouseSensitivity")
    {
        SliderWindow(*button, "##SliderWindowMouseSensitivity",
                     []
                     {
                         float value = mouseSensitivity;
                         if (ImGui::SliderFloat("##SliderMouseSensitivity", &value, 1.0f, 4.0f, "%1.0f"))
                             mouseSensitivity = std::clamp(value, 1.0f, 4.0f);
                         if (ImGui::IsItemDeactivatedAfterEdit())
                             OptionChanged();
                     });
        return;
    }
    for (const Slider& slider : sliders)
        if (slider.control == open)
            SliderWindow(*button, slider.window,
                         [&slider]
                         {
                             int value = slider.read();
                             const char* format = slider.names != nullptr
                                                      ? slider.names[std::clamp(value, slider.low, slider.high)]
                                                      : "%d";
                             if (ImGui::SliderInt(slider.slider, &value, slider.low, slider.high, format))
                                 slider.write(value);
                             // Written once the slider is let go, not on every frame of the drag.
                             if (ImGui::IsItemDeactivatedAfterEdit())
                                 OptionChanged();
                         });
}

// A panel frame; one that blocks the mouse keeps clicks from the scene's elements under it.
void Frame(const char* name, float x, float y, float width, float height, const ImVec4& fill, const ImVec4* border,
           bool blocksMouse = false)
{
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10.0f, 10.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border != nullptr ? 2.0f : 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
    ImGui::PushStyleColor(ImGuiCol_Border, border != nullptr ? *border : ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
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

// Every window of the open menu, back to front: its frames over the scene's own elements,
// its elements over its frames, and the slider and upgrades windows over the controls
// they stand in for.
const std::vector<std::string>& FrontWindows()
{
    static const std::vector<std::string> windows = []
    {
        std::vector<std::string> all{"PauseMenu", "PauseMenuContent", "PauseMenuNav", "TutorialNav"};
        for (const char* name : ElementNames())
            all.emplace_back(name);
        for (const auto* sliders : {&OptionsSliders(), &AccessibilitySliders()})
            for (const Slider& slider : *sliders)
                all.emplace_back(slider.window);
        all.emplace_back(UpgradesWindow);
        all.emplace_back(UnsavedNoticeWindow);
        return all;
    }();
    return windows;
}

void DestroyElements()
{
    EntityManager& entities = EntityManager::Get();
    for (const char* name : ElementNames())
        for (Entity* entity : entities.FindEntities(name))
            entity->isDestroyed = true;
}

void ToggleTutorialPage(int page)
{
    pauseTutorialPage = pauseTutorialPage == page ? 0 : page;
}

void TogglePage(int page)
{
    pausePage = pausePage == page ? 0 : page;
}

float HeaderWindowWidth()
{
    if (const ImGuiWindow* found = ImGui::FindWindowByName(HeaderName))
        return found->Size.x;
    Trace("     [UI] FAILED - Window not found > '%s'", HeaderName);
    return 0.0f;
}
}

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

void PauseScene::Init()
{
    LoadOptions();
}

void PauseScene::Exit()
{
    DestroyElements();
    UiSystem::Get().frontWindows.clear();
    SaveOptions();
}

void PauseScene::Update(float)
{
    if (returnToTitle)
    {
        returnToTitle = false;
        SwitchToMainMenu();
    }
    if (!pauseMenuOpen)
    {
        if (Entity* header = EntityManager::Get().FindEntity(HeaderName); header != nullptr && !header->isDestroyed)
            DestroyElements();
        UiSystem::Get().frontWindows.clear();
        return;
    }
    if (UiSystem::Get().frontWindows.empty())
        UiSystem::Get().frontWindows = FrontWindows();
    if (screenWidth != builtWidth || screenHeight != builtHeight)
    {
        builtWidth = screenWidth;
        builtHeight = screenHeight;
        DestroyElements();
    }
    DrawFrames();
    BuildAndPlace();
    RefreshControls();
    ShowPage();
    DrawUnsavedNotice(CurrentPanel());
}

void PauseScene::DrawFrames() const
{
    const Panel panel = CurrentPanel();
    const float s = panel.scale;
    const ImVec4 clear{0.0f, 0.0f, 0.0f, 0.0f};
    Frame("PauseMenu", panel.x, panel.y, PanelWidth * s, PanelHeight * s, ImVec4(0.0f, 0.0f, 0.0f, 0.8235f), nullptr,
          true);
    Frame("PauseMenuContent", panel.x, panel.content, PanelWidth * s, 700.0f * s, clear, nullptr);
    if (pausePage != 6 && pausePage != 7)
        Frame("PauseMenuNav", panel.x, panel.content, 305.0f * s, 700.0f * s, clear,
              pausePage == 4 ? &Violet : &Magenta);
    if (pausePage == 4)
        Frame("TutorialNav", panel.x + 305.0f * s, panel.content + 630.0f * s, 945.0f * s, 70.0f * s, clear, &Magenta);
}

void PauseScene::BuildAndPlace()
{
    const Panel p = CurrentPanel();
    const float s = p.scale;
    const ButtonStyle normal = PauseNormalStyle();
    // Laid out at the panel's full size, from its corner (dy from the content's top).
    const float content = 100.0f;
    auto button = [&](const char* name, const char* label, std::function<void()> click, Vec2f at, Vec2f size)
    {
        const Vec2f placed = p.At(at.x, at.y);
        const Vec2f sized = p.Size(size.x, size.y);
        CreateButton(name, label, std::move(click), "NO", placed.x, placed.y, sized.x, sized.y, normal);
        Place(name, placed, s, &sized);
    };
    for (const NavButton& nav : NavButtons)
    {
        const int page = nav.page;
        button(nav.name, nav.label, page == 0 ? std::function<void()>(TogglePauseMenu) : [page] { TogglePage(page); },
               {15.0f, content + nav.dy}, {ButtonWidth, ButtonHeight});
    }
    auto rows = [&](const auto& table, float labelX, float labelY, float controlX, float controlY)
    {
        for (std::size_t k = 0; k < std::size(table); ++k)
        {
            const OptionRow& row = table[k];
            const float step = 65.0f * static_cast<float>(k);
            const Vec2f labelAt = p.At(labelX, labelY + step);
            CreateFloatingText(row.labelName, row.text, "NO", labelAt.x, labelAt.y, false, LabelColor, LabelFont);
            Place(row.labelName, labelAt, s);
            button(row.control, row.firstLabel, ControlAction(row.control), {controlX, controlY + step},
                   {ButtonWidth, ButtonHeight});
        }
    };
    rows(OptionsRows, 502.5f, 303.0f, 777.5f, 295.0f);
    rows(AccessibilityRows, 440.0f, 270.5f, 840.0f, 262.5f);

    const Vec2f pictureAt = p.At(313.0f, content + 8.0f);
    auto picture = [&](const PagePicture& shown)
    {
        const Vec2f size = p.Size(941.0f, shown.height);
        CreateImage(shown.name, shown.path, "NO", pictureAt.x, pictureAt.y, size.x, size.y);
        Place(shown.name, pictureAt, s, &size);
    };
    picture(ControlsPicture);
    for (const PagePicture& shown : TutorialPictures)
        picture(shown);
    for (std::size_t i = 0; i < std::size(TutorialButtons); ++i)
    {
        const int page = static_cast<int>(i) + 1;
        button(TutorialButtons[i].name, TutorialButtons[i].label, [page] { ToggleTutorialPage(page); },
               {TutorialButtons[i].dx, content + 640.0f}, {200.0f, 50.0f});
    }
    button(TitleQuestion[0], "Yes",
           [this]
           {
               TogglePauseMenu();
               returnToTitle = true;
           },
           {0.0f, content}, {625.0f, 700.0f});
    button(TitleQuestion[1], "No", [] { pausePage = 0; }, {625.0f, content}, {625.0f, 700.0f});
    button(QuitQuestion[0], "Yes", [] { gameActive = false; }, {0.0f, content}, {625.0f, 700.0f});
    button(QuitQuestion[1], "No", [] { pausePage = 0; }, {625.0f, content}, {625.0f, 700.0f});

    // The header centres on the panel by its own window, which exists once it has been drawn.
    const Vec2f headerAt = p.At(0.0f, 30.0f);
    const bool madeNow = CreateFloatingText(HeaderName, "Paused", "NO", headerAt.x, headerAt.y, true, LabelColor,
                                            "PauseMenuHeader") != nullptr;
    const float width =
        madeNow ? (Trace("     [UI] FAILED - Window not found > '%s'", HeaderName), 0.0f) : HeaderWindowWidth();
    Place(HeaderName, {p.x + PanelWidth * s / 2.0f - width / 2.0f + 10.0f, headerAt.y}, s);
}

void PauseScene::RefreshControls()
{
    ShowToggle("buttonFullscreen", fullscreen);
    ShowToggle("buttonVSync", vSync);
    ShowToggle("buttonVFX", vfx);
    ShowToggle("buttonCameraMode", cameraFollow);
    ShowToggle("buttonEpilepsyMode", epilepsyMode);
    for (const auto& [name, value] : {std::pair{"buttonSFX", sfxVolume}, std::pair{"buttonMusic", musicVolume}})
    {
        const std::string label = value > 0.0f ? std::to_string(static_cast<int>(std::lround(value * 100.0f))) : "Off";
        Style(name, value > 0.0f ? PauseSelectedStyle() : PauseNormalStyle(), &label);
    }
    if (Live<UiButton>("buttonMouseSensitivity") != nullptr)
    {
        const std::string label = std::to_string(static_cast<int>(std::lround(mouseSensitivity)));
        Style("buttonMouseSensitivity", PauseSelectedStyle(), &label);
        mouseSensitivity = std::clamp(mouseSensitivity, 1.0f, 4.0f);
    }
    const bool filterOn = colorBlindMode >= 1 && colorBlindMode <= 3;
    const std::string modeLabel = filterOn ? ColorblindNames[colorBlindMode] : "Off";
    const std::string intensityLabel = std::to_string(static_cast<int>(std::lround(colorFilterIntensity * 100.0f)));
    const bool filterShown = filterOn && colorFilterIntensity != 0.0f;
    Style("buttonColorblindMode", filterShown ? PauseSelectedStyle() : PauseNormalStyle(), &modeLabel);
    Style("buttonColorblindIntensity", filterShown ? PauseSelectedStyle() : PauseNormalStyle(), &intensityLabel);
    const std::string on = "On";
    Style("buttonStationBackground", PauseSelectedStyle(), &on);
}

void PauseScene::ShowPage()
{
    for (const std::string& name : PauseMenuElementNames())
        if (name != HeaderName)
            SetHidden(name.c_str(), true);
    const Panel p = CurrentPanel();
    if (pausePage >= 0 && pausePage <= 5)
        for (const NavButton& nav : NavButtons)
            SetHidden(nav.name, false);
    auto showRows = [](const auto& table)
    {
        for (const OptionRow& row : table)
        {
            SetHidden(row.labelName, false);
            SetHidden(row.control, false);
        }
    };
    switch (pausePage)
    {
    case 1:
        showRows(OptionsRows);
        RunPageSliders(OptionsSliders(), OptionsRows, std::size(OptionsRows), false, openSlider);
        break;
    case 2:
        showRows(AccessibilityRows);
        RunPageSliders(AccessibilitySliders(), AccessibilityRows, std::size(AccessibilityRows), true, openSlider);
        break;
    default: CloseSlider(openSlider); break;
    }
    switch (pausePage)
    {
    case 3: SetHidden(ControlsPicture.name, false); break;
    case 4:
        for (const TutorialButton& button : TutorialButtons)
            SetHidden(button.name, false);
        break;
    case 5:
    {
        const Vec2f at = p.At(307.0f, 100.0f + 2.0f);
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
        DrawAcquiredUpgrades(ship != nullptr ? ship->augments : AugmentList{}, augmentTable, p.scale);
        ImGui::End();
        ImGui::PopStyleColor();
        break;
    }
    case 6:
        for (const char* name : TitleQuestion)
            SetHidden(name, false);
        break;
    case 7:
        for (const char* name : QuitQuestion)
            SetHidden(name, false);
        break;
    default: break;
    }
    if (colorBlindMode == 0)
    {
        SetHidden("buttonColorblindIntensity", true);
        SetHidden("textColorblindIntensity", true);
    }
    if (pausePage != 4)
        pauseTutorialPage = 0;

    // The header names the page and its navigation button lights up.
    for (const NavButton& nav : NavButtons)
        if (nav.page != 0)
            Style(nav.name, PauseNormalStyle());
    static constexpr const char* Headers[] = {"Paused",   "Options",  "Accessibility",           "Controls",
                                              "Tutorial", "Upgrades", "Return to Title Screen?", "Quit to Desktop?"};
    if (pausePage < 1 || pausePage > 7)
        pausePage = 0;
    if (UiFloatingText* header = Live<UiFloatingText>(HeaderName))
        header->label = Headers[pausePage];
    if (pausePage >= 1 && pausePage <= 5)
        Style(NavButtons[pausePage - 1].name, PauseSelectedStyle());

    // Six questions' answers carry their own look once they exist.
    for (const char* const* question : {TitleQuestion, QuitQuestion})
        for (int i = 0; i < 2; ++i)
            Style(question[i], PauseQuestionStyle());

    for (std::size_t i = 0; i < std::size(TutorialPictures); ++i)
    {
        Style(TutorialButtons[i].name, PauseNormalStyle());
        if (pauseTutorialPage == static_cast<int>(i) + 1)
        {
            Style(TutorialButtons[i].name, PauseSelectedStyle());
            SetHidden(TutorialPictures[i].name, false);
        }
    }
    if (currentSceneKind == SceneKind::MainMenu || currentSceneKind == SceneKind::Reward ||
        currentSceneKind == SceneKind::Credits || currentSceneKind == SceneKind::Victory)
        SetHidden("buttonNavUpgrades", true);
}

void TogglePauseMenu()
{
    pauseMenuOpen = !pauseMenuOpen;
    RequestPause(PauseRequester::PauseMenu, pauseMenuOpen);
    SetMusicPaused(pauseMenuOpen);
    pausePage = 1;
}

void ApplyStationBackground(int choice)
{
    if (currentSceneKind != SceneKind::Station)
        return;
    stationBackgroundChoice = choice;
    EntityManager& entities = EntityManager::Get();
    for (const char* name : {"StationBackground", "StarsBackground", "StationGrid", "PlanetsBackground"})
        for (Entity* entity : entities.FindEntities(name))
            entity->isDestroyed = true;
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

namespace
{
bool settingsPressed = false;
}

void DrawSettingsButton()
{
    const Texture* idle = GetTexture("Assets/Icon/iconSettings_DEFAULT.png", 1, 1, true);
    const Texture* hover = GetTexture("Assets/Icon/iconSettings_HOVERED.png", 1, 1, true);
    const Texture* clicked = GetTexture("Assets/Icon/iconSettings_CLICKED.png", 1, 1, true);
    if (idle == nullptr || hover == nullptr || clicked == nullptr)
        return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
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
        settingsPressed = false;
    }
    const Texture* picture = pauseMenuOpen                                           ? clicked
                             : settingsPressed && input.MouseDown(MouseButton::Left) ? (inside ? clicked : idle)
                             : inside                                                ? hover
                                                                                     : idle;
    ImGui::ImageButton("SettingsButton", UiTextureId(*picture), ImVec2(50.0f, 50.0f));
    ImGui::End();
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar(6);
}
