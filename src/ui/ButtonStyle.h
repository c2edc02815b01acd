#pragma once

#include "engine/Color.h"
#include "engine/Json.h"

#include <string>

// How a button looks in each of its states. Everything starts transparent and unframed,
// so a style read from a file shows only what the file gives.
struct ButtonStyle
{
    float borderStroke = 0.0f;
    float borderCornerRadius = 0.0f;
    Color fillColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color fillHoverColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color fillClickedColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color borderColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color borderHoverColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color borderClickedColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color textColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color textHoverColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color textClickedColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string fontID; // a font name such as "PixelOperatorMono@28"
};

// {"borderStroke", "borderCornerRadius", "fillColor", "fillHoverColor", "fillClickedColor",
// "borderColor", "borderHoverColor", "borderClickedColor", "textColor", "textHoverColor",
// "textClickedColor", "fontID"}. Reading anything but an object is a type error.
void to_json(Json& j, const ButtonStyle& style);
void from_json(const Json& j, ButtonStyle& style);
