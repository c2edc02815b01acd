#pragma once

#include "engine/Color.h"
#include "engine/ISystem.h"
#include "ui/PadNavigation.h"

#include <string>
#include <string_view>
#include <vector>

// What the build tools tell the cursor each frame.
struct BuildCursor
{
    std::string tool = "Pencil"; // the current build tool
    bool erasing = false;        // the pencil stroke under way erases
    bool blocked = false;        // the purse cannot pay for the cheapest tile
};

// The cursor's name for the mouse buttons held, the build tools' state, and whether the
// station is showing and running.
std::string_view CursorFor(bool left, bool right, const BuildCursor& build, bool atStation, bool paused);

// The colour the build tools draw their selection boxes in: white for no tool, or while
// the game is paused.
Color ToolColor(std::string_view tool, bool paused);

// Draws the game's own mouse cursor (the window hides the system one): its picture follows
// the mouse buttons and, at the station, the build tool.
class UiSystem : public ISystem
{
public:
    static UiSystem& Get();

    void Init() override;
    void Update(float dt) override;
    void Draw() override;

    const std::string& CursorPath() const { return cursorPath; }

    // What a notice tells: something that went wrong (red), or what an action did.
    enum class NoticeKind
    {
        Problem,
        Done,
    };

    // Shows a line across the top of the screen for a few seconds, over every scene: what
    // went wrong that the player must know of (a save that failed) and what happens now, or
    // what an action the player took did.
    void ShowNotice(std::string text, NoticeKind kind = NoticeKind::Problem);
    // The line shown now; empty when none is.
    const std::string& Notice() const { return notice; }

    BuildCursor buildCursor;
    Color toolColor; // of the current build tool
    // Windows raised above every other element at the end of each frame's UI, back to
    // front: a menu over a scene's own elements. Empty while no such menu is open.
    std::vector<std::string> frontWindows;
    PadNavigation padNavigation;

private:
    UiSystem() = default;

    std::string cursorPath;
    std::string notice;
    NoticeKind noticeKind = NoticeKind::Problem;
    float noticeSeconds = 0.0f; // left to show it
};
