#pragma once

#include "engine/Json.h"
#include "ui/ButtonState.h"
#include "ui/ButtonStyle.h"
#include "ui/Ui.h"

#include <functional>
#include <string>

// A clickable button anchored on the screen.
class UiButton : public ComponentBase<UiButton, Ui>
{
public:
    std::string label = "TempWindow";
    std::string imageFilepath = "NONE"; // kept with the button for the tools; not drawn
    ButtonStyle style;
    std::function<void()> onClick; // may be empty

    bool hovered = false;
    bool denied = false; // a click plays the deny sound instead of the accept sound
    bool hidden = false;
    ButtonState state = ButtonState::Idle;
    ButtonState previousState = ButtonState::Idle;
    bool pressed = false; // pressed on the button and not yet released
    bool padFocus = false; // the pad's focus is on it (PadNavigation): it looks hovered

    // Both make sure the shared button sounds are loaded.
    void Load(Entity& owner) override;
    void Init(Entity& owner) override;
    // Draws the button in the colours of its state; a completed click calls onClick once.
    // While uiButtonsBlocked the button shows Idle and ignores the mouse.
    void Draw(Entity& owner) override;

private:
    void Hover(bool hoveredNow, bool leftPressedNow);
};

// {"imguiName", "size", "pos", "anchor", "label", "imageFilepath", "style"}; the anchor is
// read as a name or as [x, y].
void to_json(Json& j, const UiButton& button);
void from_json(const Json& j, UiButton& button);
