/*
 * Applies the pause menu's option changes and draws the slider that stands in for a hovered slider
 * button. Toggles go through ControlAction, which changes the option, applies it and saves.
 * Sliders are table entries with functions to read and write a value; RunPageSliders picks the
 * open one each frame, hides its button and draws it in a small window in the same place. A drag
 * takes effect as it moves, except for the UI scale, and is saved when let go. Each save sets
 * optionsUnsaved, which decides whether the notice shows.
 */
#include "game/scenes/pause/PauseSliders.h"

#include "audio/AudioSystem.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/FindNamed.h"
#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "game/options/OptionsFile.h"
#include "game/scenes/PauseScene.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/PostProcessor.h"
#include "graphics/WindowState.h"
#include "ui/UiButton.h"
#include "ui/UiScale.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace pause_menu
{
namespace
{
// Applies the setting to the post-processor without saving it; the callers follow with
// OptionChanged.
void SetVfx(bool on)
{
    vfx = on;
    if (on)
        PostProcessor::Get().ResetEffects();
    else
        PostProcessor::Get().ClearDecorativeEffects();
}

// The slider's window over its button's place, styled as the menu's controls.
template <typename DrawSlider>
void SliderWindow(const UiButton& button, const char* window, DrawSlider&& draw)
{
    // The button's position is already in window pixels, while the sizes here are for the full
    // panel and need the scale.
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
    // Raised on every frame, so that the menu's other windows cannot cover the slider.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::SetWindowFontScale(scale);
    {
        const FontScope font("KodeMono-SemiBold@30");
        ImGui::SetNextItemWidth(ButtonWidth * scale);
        draw();
    }
    ImGui::End();
    // Both counts must match the seven colours and seven style variables pushed above, or the
    // styling leaks into later windows.
    ImGui::PopStyleColor(7);
    ImGui::PopStyleVar(7);
}

}

bool optionsUnsaved = false;

// Call it once the option holds its new value and any effect is applied. A later write that
// succeeds takes the notice away again.
void OptionChanged()
{
    optionsUnsaved = !SaveOptions();
}

void DrawUnsavedNotice(const Panel& panel, PausePage page)
{
    if (!optionsUnsaved || (page != PausePage::Options && page != PausePage::Accessibility))
        return;
    // At full size the line starts at (320, 752) and is 910 × 40, so it ends 20 short of the
    // panel's right edge and 8 above its bottom.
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

std::function<void()> ControlAction(const char* control)
{
    // Held as a std::string so that the comparisons below go by text and not by pointer.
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
            // Turning the mode on also switches the VFX filters off; turning it off again does not
            // bring them back.
            epilepsyMode = !epilepsyMode;
            if (epilepsyMode)
                SetVfx(false);
            OptionChanged();
        };
    // The result is then an empty function, which throws when called, so a caller has to test it
    // first.
    return {}; // the sliders act through their slider
}

namespace
{
// The UI Scale slider's place in the list of choices while it is dragged. The UI takes the
// new size only once the slider is let go: resized under the pointer, the slider would
// find another value there, and another.
int heldUiScale = -1;

// Gives the slider its position: the held one during a drag, otherwise that of the option in
// force. A choice that is not in the list counts as the first, index 0.
int UiScaleIndex()
{
    const int choice = heldUiScale >= 0 ? UiScaleChoices[static_cast<std::size_t>(heldUiScale)] : uiScaleChoice;
    const auto at = std::find(UiScaleChoices.begin(), UiScaleChoices.end(), choice);
    return at != UiScaleChoices.end() ? static_cast<int>(at - UiScaleChoices.begin()) : 0;
}

const char* const* UiScaleNames()
{
    // The strings own the text that the second list points into. Both are built once and never
    // changed, so the pointers stay valid for as long as the program runs, with one name for each
    // choice.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (const int choice : UiScaleChoices)
            all.push_back(UiScaleName(choice));
        return all;
    }();
    static const std::vector<const char*> pointers = []
    {
        std::vector<const char*> all;
        for (const std::string& name : names)
            all.push_back(name.c_str());
        return all;
    }();
    return pointers.data();
}
}

const std::vector<Slider>& OptionsSliders()
{
    // The entries read the options through functions when asked, so a list built once still shows
    // current values. Volumes are shares from 0 to 1 in the option and whole percents on the
    // slider: 35 is stored as 0.35 and passed to the audio system at once. The UI scale slider
    // moves over indices, from 0 to the number of choices less one.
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
        {"buttonUiScale", "##SliderWindowUiScale", "##SliderUiScale", 0, static_cast<int>(UiScaleChoices.size()) - 1,
         UiScaleNames(), UiScaleIndex, [](int value) { heldUiScale = value; },
         []
         {
             // The held index must be turned into a choice before it is dropped; the other way
             // round, UiScaleIndex would return the old choice and the drag would be lost.
             uiScaleChoice = UiScaleChoices[static_cast<std::size_t>(UiScaleIndex())];
             heldUiScale = -1;
         }},
    };
    return sliders;
}

const std::vector<Slider>& AccessibilitySliders()
{
    // The sliders from 0 to 3 are indices into name tables of four entries each.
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

void CloseSlider(std::string& open)
{
    // If the hover stayed set, the button would count as newly reached once it is revealed, and
    // its slider would open again.
    if (UiButton* button = open.empty() ? nullptr : FindLiveNamed<UiButton>(open.c_str()))
        button->hovered = false;
    open.clear();
}

void RunPageSliders(const std::vector<Slider>& sliders, const OptionRow* rows, std::size_t rowCount,
                    bool withSensitivity, std::string& open)
{
    // The name may still be that of a slider on the page shown before; such a slider is closed
    // before this page looks for its own.
    bool onPage = false;
    for (std::size_t i = 0; i < rowCount; ++i)
        onPage = onPage || (rows[i].kind == ControlKind::Slider && rows[i].control == open);
    if (!onPage)
        CloseSlider(open);
    // Buttons are compared with the slider that was open as the frame began, since open may change
    // below. That slider's own button still has its old hover and must not count as reached.
    const std::string wasOpen = open;
    const auto reached = [&wasOpen](const char* name)
    {
        const UiButton* button = FindLiveNamed<UiButton>(name);
        return name != wasOpen && button != nullptr && button->hovered && !button->hidden;
    };
    if (withSensitivity && reached("buttonMouseSensitivity"))
        open = "buttonMouseSensitivity";
    for (const Slider& slider : sliders)
        if (reached(slider.control))
            open = slider.control;
    // This runs after the choice above, so a hovered toggle closes even a slider picked in this
    // same frame.
    for (std::size_t i = 0; i < rowCount; ++i)
        if (rows[i].kind != ControlKind::Slider)
            if (const UiButton* other = FindLiveNamed<UiButton>(rows[i].control);
                other != nullptr && other->hovered && !other->hidden)
                CloseSlider(open);
    // Takes the hover from the slider that has just lost its place. When the pointer goes from SFX
    // to Music, open becomes "buttonMusic"; with its hover left on, the SFX button would look
    // newly reached on the next frame and take over again.
    for (std::size_t i = 0; i < rowCount; ++i)
        if (rows[i].kind == ControlKind::Slider && rows[i].control != open)
            if (UiButton* button = FindLiveNamed<UiButton>(rows[i].control))
                button->hovered = false;
    UiButton* button = open.empty() ? nullptr : FindLiveNamed<UiButton>(open.c_str());
    // An open slider lives on its button's hover: once that is gone, or the button itself is, the
    // slider closes and nothing is drawn.
    if (button == nullptr || !button->hovered)
    {
        open.clear();
        return;
    }
    // Lasts for this frame only, as the page's show function reveals its rows again before the
    // next run.
    button->hidden = true;
    // Sensitivity is a fraction and the Slider entries hold whole numbers, so it is drawn here by
    // itself. The UI library rounds a dragged value to the format shown, which gives steps of 1,
    // and the clamp holds a typed value between 1 and 4.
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
                             // A name is passed as the format and, having no number in it, is
                             // shown as it stands. The clamp protects the table lookup: a stored
                             // colorblind mode of 7 would show entry 3, "Tritanopia".
                             int value = slider.read();
                             const char* format = slider.names != nullptr
                                                      ? slider.names[std::clamp(value, slider.low, slider.high)]
                                                      : "%d";
                             if (ImGui::SliderInt(slider.slider, &value, slider.low, slider.high, format))
                                 slider.write(value);
                             // Written once the slider is let go, not on every frame of the drag.
                             if (ImGui::IsItemDeactivatedAfterEdit())
                             {
                                 // The release comes before the save because the UI scale only
                                 // reaches its option there; saved first, the file would keep the
                                 // old size.
                                 if (slider.release)
                                     slider.release();
                                 OptionChanged();
                             }
                         });
}
}
