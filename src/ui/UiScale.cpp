/*
 * Turns the UI scale option into its name and back, and into the factor the UI is drawn at.
 */
#include "ui/UiScale.h"

#include <algorithm>
#include <cmath>

namespace
{
// The height the UI's layout was drawn for: there one point is one pixel.
constexpr float DesignLines = 1080.0f;
}

std::string UiScaleName(int choice)
{
    return choice == 0 ? "Auto" : std::to_string(choice) + "%";
}

int UiScaleChoiceNamed(const std::string& name)
{
    for (const int choice : UiScaleChoices)
        if (UiScaleName(choice) == name)
            return choice;
    return -1;
}

float UiScaleFor(int choice, int monitorHeight, float contentScale)
{
    // 0 is in the list as well, so it is ruled out first, or Auto would give a scale of 0.
    if (choice != 0 && std::find(UiScaleChoices.begin(), UiScaleChoices.end(), choice) != UiScaleChoices.end())
        return static_cast<float>(choice) / 100.0f;
    if (monitorHeight <= 0)
        return 1.0f;
    float scale = static_cast<float>(monitorHeight) / DesignLines;
    // The larger one wins: 1440 lines give 1.33, and a content scale of 1.5 lifts that to 1.5.
    if (std::isfinite(contentScale) && contentScale > 1.0f)
        scale = std::max(scale, contentScale);
    return std::clamp(scale, 0.5f, 3.0f);
}
