#pragma once

#include "engine/Vec2.h"
#include "graphics/Fonts.h"

#include <imgui.h>

#include <optional>
#include <string>

class Ui;

// Every UI element is one borderless, untitled window that cannot be moved, resized or
// collapsed, placed so its content starts at the element's anchor point.
inline constexpr ImGuiWindowFlags ElementWindowFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;

// Sets the position and size of the next window for the element.
void PlaceElementWindow(const Ui& element);

// Begins the element's window (end it with ImGui::End) on top of every element begun before
// it this frame: elements stack in the order they are drawn, the entities' draw order, so an
// overlay made later covers the buttons under it whatever was clicked last.
void BeginElementWindow(const std::string& name, ImGuiWindowFlags extraFlags);

// The element's font for one scope; an element that names no font keeps the default one
// without a word.
class ElementFont
{
public:
    explicit ElementFont(const std::string& key);

private:
    std::optional<FontScope> scope;
};

// An empty frame drawn as its own untitled window at (x, y) (window pixels): the build
// tools' selection boxes. The mouse passes through it to the game beneath.
void DrawOutlineBox(float x, float y, float width, float height, const char* name, ImVec4 fillColor, float borderSize,
                    ImVec4 borderColor);
