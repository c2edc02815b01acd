/*
 * Checks two lookups as tables of input and result: the cursor picture for the mouse buttons,
 * build tool and scene, and the colour of a build tool. Both take their whole state as arguments,
 * so the cases need no running UI and do not depend on one another.
 */
#include "ui/UiSystem.h"

#include <gtest/gtest.h>

TEST(UiSystem, TheCursorFollowsTheButtonsThenTheBuildTool)
{
    struct Case
    {
        const char* what;
        bool left, right;
        BuildCursor build;
        bool atStation, paused;
        std::string_view cursor;
    };
    // After the tool's name come two flags: the stroke erases, and the money is short.
    const BuildCursor pencil{"Pencil", false, false};
    // Several rows set rival conditions to fix which one wins: the right button beats the left,
    // erasing beats short money, and a pause beats the tool at rest. A tool with no picture falls
    // back to cursorPressed.
    const Case cases[] = {
        {"both buttons: the camera wins", true, true, pencil, true, false, "cursorCamera"},
        {"left held with money", true, false, pencil, true, false, "cursorPressed"},
        {"left held, purse too thin", true, false, {"Pencil", false, true}, true, false, "cursorNoBuild"},
        {"left held while the stroke erases", true, false, {"Pencil", true, true}, true, false, "cursorErase"},
        {"pencil at rest", false, false, pencil, true, false, "cursorPencil"},
        {"rectangle at rest", false, false, {"Rectangle", false, false}, true, false, "cursorRectangle"},
        {"move at rest", false, false, {"Move", false, false}, true, false, "cursorMove"},
        {"delete at rest", false, false, {"Delete", false, false}, true, false, "cursorDelete"},
        {"a tool without a picture", false, false, {"Copy", false, false}, true, false, "cursorPressed"},
        {"paused at the station", false, false, pencil, true, true, "cursorDefault"},
        {"any other scene", false, false, pencil, false, false, "cursorDefault"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CursorFor(c.left, c.right, c.build, c.atStation, c.paused), c.cursor) << c.what;
}

TEST(UiSystem, ToolColoursAreWhiteWhenPausedOrUnknown)
{
    EXPECT_EQ(ToolColor("Pencil", false), (Color{0.4078f, 0.8941f, 1.0f, 1.0f}));
    EXPECT_EQ(ToolColor("Delete", false), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Delete has a colour of its own, so white here comes from the pause alone.
    EXPECT_EQ(ToolColor("Delete", true), Color{}) << "paused";
    EXPECT_EQ(ToolColor("Copy", false), Color{}) << "no colour of its own";
}
