#pragma once

// The pause menu's panel and the tables of its elements: where each goes on a 1250 × 800
// panel, and the helpers that show, place and style an element by its name.
#include "engine/Color.h"
#include "engine/Vec2.h"
#include "game/scenes/PauseScene.h"
#include "ui/ButtonStyles.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace pause_menu
{
inline constexpr float PanelWidth = 1250.0f;
inline constexpr float PanelHeight = 800.0f;
inline constexpr float ButtonWidth = 275.0f;
inline constexpr float ButtonHeight = 50.0f;
// The menu is laid out at the panel's full size, from its corner; the pages' content
// starts this far down.
inline constexpr float ContentTop = 100.0f;
inline constexpr ImVec4 Magenta{1.0f, 0.0f, 0.898f, 1.0f};
inline constexpr ImVec4 Violet{0.7412f, 0.0f, 1.0f, 1.0f};
inline constexpr Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr const char* LabelFont = "PauseMenuSubHeader";
inline constexpr const char* HeaderName = "pauseHeader";
inline constexpr const char* UpgradesWindow = "Acquired Upgrades";
inline constexpr const char* UnsavedNoticeWindow = "##OptionsUnsaved";

inline constexpr float ScreenMargin = 20.0f; // kept free around a panel shrunk to fit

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

// The panel as the screen holds it now.
Panel CurrentPanel();

struct NavButton
{
    const char* name;
    const char* label;
    float dy;       // below the content's top
    PausePage page; // None: Resume
};
inline constexpr NavButton NavButtons[] = {
    {"buttonNavOptions", "Options", 15.0f, PausePage::Options},
    {"buttonNavAccessibility", "Accessibility", 80.0f, PausePage::Accessibility},
    {"buttonNavControls", "Controls", 145.0f, PausePage::Controls},
    {"buttonNavTutorial", "Tutorial", 210.0f, PausePage::Tutorial},
    {"buttonNavUpgrades", "Upgrades", 275.0f, PausePage::Upgrades},
    {"buttonNavResume", "Resume", 505.0f, PausePage::None},
    {"buttonNavTitle", "Title", 570.0f, PausePage::TitleQuestion},
    {"buttonNavQuit", "Quit", 635.0f, PausePage::QuitQuestion},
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
inline constexpr OptionRow OptionsRows[] = {
    {"textFullscreen", "Full screen", "buttonFullscreen", ControlKind::Toggle, "On"},
    {"textVSync", "V-Sync", "buttonVSync", ControlKind::Toggle, "On"},
    {"textVFX", "VFX filters", "buttonVFX", ControlKind::Toggle, "On"},
    {"textSFX", "SFX volume", "buttonSFX", ControlKind::Slider, "On"},
    {"textMusic", "Music volume", "buttonMusic", ControlKind::Slider, "Volume"},
    {"textUiScale", "UI Scale", "buttonUiScale", ControlKind::Slider, "Auto"},
};
inline constexpr OptionRow AccessibilityRows[] = {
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
inline constexpr PagePicture ControlsPicture{"infographicControls",
                                             "Assets/Prop/Scenes/Tutorial/infographic_Controls.png", 696.0f};
inline constexpr PagePicture TutorialPictures[] = {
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
inline constexpr TutorialButton TutorialButtons[] = {
    {"buttonTutorialPiloting", "Piloting", 355.0f},
    {"buttonTutorialObjective", "Objective", 570.0f},
    {"buttonTutorialCombat", "Combat", 785.0f},
    {"buttonTutorialStation", "Station", 1000.0f},
};

inline constexpr const char* TitleQuestion[] = {"buttonNavTitleDestructiveYes", "buttonNavTitleDestructiveNo"};
inline constexpr const char* QuitQuestion[] = {"buttonNavQuitDestructiveYes", "buttonNavQuitDestructiveNo"};

inline constexpr const char* StationBackgroundNames[] = {"Default", "Blank", "Stars", "Grid"};
inline constexpr const char* ColorblindNames[] = {"Off", "Protanopia", "Deuteranopia", "Tritanopia"};

// A menu element of that name, shown or hidden.
void SetHidden(const char* name, bool hidden);
// Puts the element at its place on the panel, its text at the panel's scale; a size given
// replaces the element's own (a text keeps the size it was measured at).
void Place(const char* name, Vec2f at, float scale, const Vec2f* size = nullptr);
// A button's look, and its label when one is given.
void Style(const char* name, const ButtonStyle& style, const std::string* label = nullptr);
// An on/off button: "On" lit, "Off" plain.
void ShowToggle(const char* name, bool on);
// A panel frame; one that blocks the mouse keeps clicks from the scene's elements under it.
void Frame(const char* name, float x, float y, float width, float height, const ImVec4& fill, const ImVec4* border,
           bool blocksMouse = false);
// Every element name of the menu, the header first.
std::vector<const char*> ElementNames();
}
