#pragma once

#include "engine/input/InputFrame.h"

#include <string>
#include <vector>

// The game's own buttons with a pad: while the pad is in use, one shown button has the
// focus (it looks hovered); the d-pad or the left stick moves the focus to the nearest button
// that way, A presses it. With a menu raised over the scene, only the menu's buttons take
// the focus. The windows the UI library draws itself are driven by its own pad navigation.
class PadNavigation
{
public:
    // front: the windows raised over the scene (the menu's elements), empty for none.
    void Update(const InputFrame& input, const std::vector<std::string>& front);
    // The name of the focused button's entity, empty for none.
    const std::string& Focused() const { return focused; }

    // Set while a scene moves with the pad itself (the map's destinations); a menu raised
    // over it still takes the focus.
    bool sceneDrivesPad = false;
    // Set while a menu's own window takes the pad through the UI library's navigation (the
    // Controls page's list).
    bool menuDrivesPad = false;

private:
    std::string focused;
};
