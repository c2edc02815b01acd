#pragma once

#include "engine/input/Action.h"
#include "engine/input/Binding.h"
#include "game/scenes/pause/PauseLayout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace pause_menu
{
inline constexpr const char* ControlsListWindow = "##ControlsList";
inline constexpr const char* ControlsSwitchWindow = "##ControlsSwitch";

// The pause menu's Controls page: the picture of the controls while they are the defaults,
// with a button that opens the list of every action and its bindings (the list shows on its
// own once a binding differs from the defaults, since the picture then no longer tells the
// truth). A click on a binding waits for the next key, mouse button or pad control and binds
// it (the left mouse button is the pointer's and is never bound); Escape gives up waiting and
// a right click clears the binding. A control that another action read in the same place
// already has is named, and bound only when the player says so (it then leaves the other
// action). Every change is saved at once. On a pad, X goes into the list (the UI library's
// pad navigation walks it, A picks a binding) and B comes back out to the menu.
class ControlsPage
{
public:
    // Draws the page over the content area and binds what the player presses.
    void Show(const Panel& panel);
    // Leaves the page: nothing waits for a control any more, the picture shows next time.
    void Close();

    // Which binding waits for a control, for tests.
    struct Slot
    {
        Action action;
        std::size_t slot;
    };
    const std::optional<Slot>& Waiting() const { return waiting; }
    bool ListShown() const { return listShown; }
    bool PadInList() const { return padInList; }
    // Where a button of the page was drawn this frame (window pixels), for a test's pointer:
    // by its label, or a binding's by "<action key>/<slot>" ("Thrust/0").
    std::optional<Vec2f> ButtonCentre(const std::string& name) const;

private:
    void ShowList(const Panel& panel);
    void ShowListContents(const Panel& panel);
    void Capture();
    void Offer(const Binding& binding);
    void Bind(const Slot& slot, const Binding& binding);
    // Whether taking this binding from the action would leave it without a key it needs.
    bool LastNeededKey(Action action, const Binding& binding) const;
    void Row(Action action, float columnWidth);

    bool listShown = false;
    std::optional<Slot> waiting;
    int waitedFrames = 0;
    // A control another action has, waiting for the player's yes.
    struct Pending
    {
        Slot slot;
        Binding binding;
        Action takenBy;
    };
    std::optional<Pending> pending;
    bool unsaved = false;
    bool padInList = false; // the pad walks the list (X went in, B comes back out)
    bool focusList = false; // the list takes the UI library's focus at its next drawing
    std::string refusal;    // why the last change was not made, until the next one
    std::unordered_map<std::string, Vec2f> buttonCentres;
    bool Button(const std::string& name, const char* label, Vec2f size, bool lit);
};
}
