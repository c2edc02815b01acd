#pragma once

#include <array>
#include <string>

// How large the UI is drawn: the "UI Scale" option's choices and the rule for "Auto".

// The option's values in the order the menu steps through them: 0 is Auto, the others are
// percentages.
inline constexpr std::array<int, 7> UiScaleChoices = {0, 75, 100, 125, 150, 175, 200};

// The name the menu and the options file give a choice: "Auto", "125%".
std::string UiScaleName(int choice);

// A choice read from the options file ("Auto" or a percentage in [75, 200]), or -1 when the
// text names none.
int UiScaleChoiceNamed(const std::string& name);

// Pixels per UI point for a choice, on a monitor of that many lines whose system asks for
// that content scale. Auto follows the monitor's height, so the UI covers the same share of
// every screen (1080 lines: 1, 2160: 2, 720: 2/3), and a system that asks for more than the
// height gives (a small screen of many pixels) is followed; kept within [0.5, 3]. A choice
// that is no percentage of the list counts as Auto.
float UiScaleFor(int choice, int monitorHeight, float contentScale);
