#pragma once

#include "engine/Color.h"
#include "engine/Json.h"

// The frame around an image; by default there is none to see.
struct ImageStyle
{
    float borderStroke = 0.0f;
    float borderCornerRadius = 0.0f;
    Color fillColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color borderColor{1.0f, 1.0f, 1.0f, 0.0f};
};

// {"borderStroke", "borderCornerRadius", "fillColor", "borderColor"}. Reading anything but
// an object is a type error.
void to_json(Json& j, const ImageStyle& style);
void from_json(const Json& j, ImageStyle& style);
