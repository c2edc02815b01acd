#pragma once

#include "engine/Color.h"
#include "engine/Json.h"
#include "ui/Ui.h"

#include <string>

// A line of text anchored on the screen.
class UiFloatingText : public ComponentBase<UiFloatingText, Ui>
{
public:
    std::string label = "Default Text";
    Color textColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string font; // a font name such as "PixelOperatorMono@28"; empty for the default
    bool hidden = false;
    bool centred = false; // centre the text across its window's width

    // In the window named after the owning entity, in textColor and font.
    void Draw(Entity& owner) override;
};

// {"imguiName", "size", "pos", "label"}. The anchor is not kept in files, so a text read from
// one is placed at its absolute "pos".
void to_json(Json& j, const UiFloatingText& text);
void from_json(const Json& j, UiFloatingText& text);
