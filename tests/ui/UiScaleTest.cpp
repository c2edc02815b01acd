/*
 * Pins down how a UI scale comes out of a chosen percentage, the monitor's height and the system's
 * content scale, and that the names of the choices can be turned back into the choices. Both tests
 * call plain functions and need no window.
 */
#include "ui/UiScale.h"

#include <gtest/gtest.h>

TEST(UiScale, AutoFollowsTheMonitorAndAChoiceIsTakenAsItIs)
{
    struct Case
    {
        const char* what;
        int choice;
        int monitorHeight;
        float contentScale;
        float scale;
    };
    // Under Auto, 200 lines give 200 / 1080, about 0.19, raised to 0.5, and 8640 give 8, cut to 3.
    // A content scale of 1.0 does not lift 720 lines to full size.
    const Case cases[] = {
        {"1080 lines: the UI as drawn", 0, 1080, 1.0f, 1.0f},
        {"2160 lines: twice as large", 0, 2160, 1.0f, 2.0f},
        {"720 lines: two thirds", 0, 720, 1.0f, 720.0f / 1080.0f},
        {"768 lines", 0, 768, 1.0f, 768.0f / 1080.0f},
        {"a small screen of many pixels: the system's scale", 0, 1080, 1.5f, 1.5f},
        {"the system asks less than the height gives", 0, 2160, 1.25f, 2.0f},
        {"a content scale below 1 is no reason to shrink", 0, 1080, 0.5f, 1.0f},
        {"no monitor", 0, 0, 1.0f, 1.0f},
        {"a tiny monitor stops at half", 0, 200, 1.0f, 0.5f},
        {"a huge monitor stops at three", 0, 8640, 1.0f, 3.0f},
        {"a choice whatever the monitor", 150, 720, 1.0f, 1.5f},
        {"the smallest choice", 75, 2160, 2.0f, 0.75f},
        {"a percentage the menu does not offer counts as Auto", 110, 2160, 1.0f, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UiScaleFor(c.choice, c.monitorHeight, c.contentScale), c.scale) << c.what;
}

TEST(UiScale, EveryChoiceHasANameThatNamesItBack)
{
    EXPECT_EQ(UiScaleName(0), "Auto");
    EXPECT_EQ(UiScaleName(125), "125%");
    for (const int choice : UiScaleChoices)
        EXPECT_EQ(UiScaleChoiceNamed(UiScaleName(choice)), choice) << choice;
    // Matching is exact in case, spacing and percent sign; failure is -1 because 0 is Auto.
    for (const char* stranger : {"", "auto", "110%", "125", "200 %"})
        EXPECT_EQ(UiScaleChoiceNamed(stranger), -1) << stranger;
}
