#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "ui/ButtonStyle.h"

#include <functional>
#include <string>

class Entity;

// The creation functions of the UI elements. Each makes a managed entity of the given name
// holding the one element, placed by an anchor name ("TL" ... "BR", "C", "NO") and an offset
// in UI pixels, and returns it; when an entity of that name exists already, nothing is made
// and null is returned.
Entity* CreateImage(const std::string& name, const std::string& imagePath, const std::string& anchor, float x, float y,
                    float width, float height);
Entity* CreateButton(const std::string& name, const std::string& label, std::function<void()> onClick,
                     const std::string& anchor, float x, float y, float width, float height, const ButtonStyle& style);
// Sized to the text in the font: its width plus 800, its height plus 200.
Entity* CreateFloatingText(const std::string& name, const std::string& text, const std::string& anchor, float x,
                           float y, bool centred, const Color& textColor, const std::string& font);
