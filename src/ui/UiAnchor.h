#pragma once

#include "engine/Json.h"
#include "engine/Vec2.h"

#include <string_view>

// An anchor is a point of the screen as fractions of its width and height ((0, 0) top left,
// (1, 1) bottom right); an element's pos is an offset from it. NoAnchor makes pos the
// element's absolute top-left corner instead.
inline constexpr Vec2f NoAnchor{-1.0f, -1.0f};

// "TL", "T", "TR", "L", "C", "R", "BL", "B", "BR" and "NO"; any other name is the centre.
Vec2f AnchorFromName(std::string_view name);

// Reads an anchor given either by name or as [x, y]; a missing key keeps the anchor.
// Anchors are always written as [x, y].
void ReadAnchorIfPresent(const Json& j, const char* key, Vec2f& anchor);

// The anchor field of a UI element's table (engine/JsonFields.h), with the rules above.
template <typename Owner>
struct AnchorField
{
    const char* key;
    Vec2f Owner::*member;

    void Write(Json& j, const Owner& owner) const { j[key] = owner.*member; }
    void Read(const Json& j, Owner& owner) const { ReadAnchorIfPresent(j, key, owner.*member); }
};
