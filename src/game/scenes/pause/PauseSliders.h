#pragma once

// The controls of the pause menu's option pages: what each on/off button does, the sliders
// that take a slider button's place while it is hovered, and the writing of the options
// file each change makes.
#include "game/scenes/pause/PauseLayout.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pause_menu
{
// True while the last write of the options failed: the menu says so under its pages.
extern bool optionsUnsaved;

// The options the player changes are written at once, so a crash keeps them.
void OptionChanged();
// One line at the foot of the panel while the options cannot be written, on the option pages.
void DrawUnsavedNotice(const Panel& panel, PausePage page);
// What an on/off control does when clicked; nothing for a slider's button.
std::function<void()> ControlAction(const char* control);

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
    // Called as the slider is let go, before the options are saved; may be empty.
    std::function<void()> release = {};
};
const std::vector<Slider>& OptionsSliders();
const std::vector<Slider>& AccessibilitySliders();

// Closes the open slider: its button comes back without the hover it kept while hidden.
void CloseSlider(std::string& open);
// Runs the page's open slider. A slider's button is hidden under its slider and so keeps the
// hover it had when it opened; any other slider button hovered has just been reached by the
// pointer and takes over, so only one slider is ever open. Another control under the pointer
// closes it.
void RunPageSliders(const std::vector<Slider>& sliders, const OptionRow* rows, std::size_t rowCount,
                    bool withSensitivity, std::string& open);
}
