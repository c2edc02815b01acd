#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/JsonFields.h"
#include "engine/Vec2.h"
#include "ui/UiAnchor.h"

#include <string>
#include <tuple>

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
    float textScale = 1.0f; // the text's share of its font's size, for layouts shrunk to fit the screen

    // Takes the owning entity's name as the UI window's name.
    void Init(Entity& owner) override;
};

// The element's top-left corner on the screen: the anchor's point moved by pos, less half
// the size; with no anchor, pos itself.
Vec2f AnchorPoint(const Ui& element);

// The keys every UI element starts with, in its table (engine/JsonFields.h); each element
// lists its own keys after them.
inline constexpr auto UiFields =
    std::tuple{Field("imguiName", &Ui::imguiName), Field("size", &Ui::size), Field("pos", &Ui::pos)};
inline constexpr AnchorField<Ui> UiAnchorField{"anchor", &Ui::anchor};
