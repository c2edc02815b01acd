#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"
#include "ui/UiAnchor.h"

#include <string>

// The common base of the anchored UI components: each element is one borderless UI window
// placed by an anchor on the screen plus an offset in UI pixels.
class Ui : public Component
{
public:
    std::string imguiName; // the UI window's name
    Vec2f anchor = NoAnchor;
    Vec2f size{150.0f, 50.0f}; // UI pixels
    Vec2f initialSize;         // as given at creation, for layouts that scale it
    Vec2f pos;                 // offset of the centre from the anchor, or top left without one
    Vec2f initialPos;
};

// The keys every UI element starts with: "imguiName", "size", "pos". Each element writes
// its own keys after them; what is missing on read keeps its value.
void WriteUiKeys(Json& j, const Ui& ui);
void ReadUiKeys(const Json& j, Ui& ui);
