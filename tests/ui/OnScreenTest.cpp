#include "ui/OnScreen.h"

#include <gtest/gtest.h>

// A 1280 × 720 screen, tooltips 24 pixels from the pointer: where a tooltip fits it stays where
// it was wanted; where it does not, it goes to the pointer's other side or slides back along
// the edge it ran over, never over the pointer when there is room beside it.
TEST(TooltipCorner, KeepsTheWholeTooltipOnTheScreenBesideThePointer)
{
    const ImVec2 low{0.0f, 0.0f};
    const ImVec2 high{1280.0f, 720.0f};
    struct Case
    {
        ImVec2 pointer;
        ImVec2 size;
        ImVec2 corner;
        const char* what;
    };
    const Case cases[] = {
        {{100.0f, 100.0f}, {400.0f, 200.0f}, {124.0f, 124.0f}, "fits where wanted"},
        {{1100.0f, 100.0f}, {400.0f, 200.0f}, {676.0f, 124.0f}, "past the right edge: left of the pointer"},
        {{300.0f, 100.0f}, {1100.0f, 200.0f}, {180.0f, 124.0f}, "no room on either side: slid to the right edge"},
        {{100.0f, 600.0f}, {400.0f, 200.0f}, {124.0f, 520.0f}, "past the bottom beside the pointer: slid up"},
        {{1100.0f, 650.0f}, {400.0f, 200.0f}, {676.0f, 520.0f}, "past both: left of the pointer, slid up"},
        {{300.0f, 650.0f}, {1100.0f, 200.0f}, {180.0f, 426.0f}, "over the pointer's column: above it"},
        {{300.0f, 150.0f}, {1100.0f, 650.0f}, {180.0f, 70.0f}, "no room above or below: slid up, over it"},
        {{600.0f, 300.0f}, {1400.0f, 900.0f}, {0.0f, 0.0f}, "bigger than the screen: its top left on it"},
    };
    for (const Case& c : cases)
    {
        const ImVec2 wanted{c.pointer.x + 24.0f, c.pointer.y + 24.0f};
        const ImVec2 corner = TooltipCorner(wanted, c.size, c.pointer, low, high, 24.0f);
        EXPECT_FLOAT_EQ(corner.x, c.corner.x) << c.what;
        EXPECT_FLOAT_EQ(corner.y, c.corner.y) << c.what;
    }
}
