#pragma once

#include "engine/Color.h"
#include "engine/Json.h"
#include "engine/Vec2.h"
#include "graphics/BackgroundImage.h"
#include "graphics/Mesh.h"

#include <string>

// One image of a background with how it moves: still, following the camera, scrolling its
// texture with the camera, or with a parallax factor.
struct BackgroundLayer
{
    BackgroundImage image;
    Color tint;                        // its alpha is the layer's fade alpha
    Vec2f sizeBounds;                  // (min, max) of the square size drawn at start
    Vec2f posBounds;                   // the start position lies within ± half of this
    float camFactor = 1.0f;            // parallax factor for the position
    float texFactor = 1.0f;            // scroll factor for the texture
    bool camFactorIsMultiplier = true; // otherwise camFactor divides
    bool texFactorIsMultiplier = true; // otherwise texFactor divides
    bool doesRandomRotation = false;
    bool doesRepeat = false; // covers the screen and scrolls its texture with the camera
    bool isActive = true;    // an inactive layer starts fully transparent
    bool coversScreen = false;
    bool followsCamera = false;
    bool doesParallax = false;
    std::string name;

    // Worked out when the layer starts and every frame; never written.
    Vec2f position;
    Vec2f basePosition;
    Vec2f size;
    Vec2f uvOffset;
    Vec2f uvScale{1.0f, 1.0f};
    float rotation = 0.0f; // degrees
    bool fadingIn = false;
    bool fadingOut = false;
    Mesh* mesh = GetSpriteQuad(); // shared, owned by the mesh cache
};

// {"image", "tint", "sizeBounds", "posBounds", "camFactor", "texFactor",
// "camFactorIsMultiplier", "texFactorIsMultiplier", "doesRandomRotation", "doesRepeat",
// "isActive", "coversScreen", "followsCamera", "doesParallax", "name"}; each optional on read.
void to_json(Json& j, const BackgroundLayer& layer);
void from_json(const Json& j, BackgroundLayer& layer);
