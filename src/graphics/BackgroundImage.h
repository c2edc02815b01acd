#pragma once

#include "engine/Color.h"
#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <variant>

struct Texture;

// The six things a background layer can draw. Each is written as an object with exactly
// one key naming the kind, whose value holds the kind's own keys.

// "texture": a plain image.
struct TextureImage
{
    Texture* texture = nullptr; // shared, owned by the texture cache
};

// "planet": one cell of each of the three planet sheets, layered.
struct PlanetImage
{
    std::int32_t lightIndex = 0;
    std::int32_t noiseIndex = 0;
    std::int32_t sphereIndex = 0;
    // RGB; only generated planets get colours, so a planet from a file stays black until
    // something sets them.
    std::array<float, 3> colorA{};
    std::array<float, 3> colorB{};
};

// "grid": a tiled grid that scrolls with the camera.
struct GridImage
{
    Texture* gridTexture = nullptr;
    std::int32_t gridPixelSize = 0; // world units per grid cell; must be positive to draw
};

// "nebula": one nebula per background is selected, and only that one is drawn; its light
// colour tints every planet.
struct NebulaImage
{
    Texture* nebulaTexture = nullptr;
    Color lightColor;
    bool selected = false; // chosen when the background starts, never read from a file
};

// "fog": animated clouds.
struct FogImage
{
    std::array<float, 3> primaryColor{1.0f, 1.0f, 1.0f}; // RGB
};

// "poison": a cloud that hurts the player's ship while it is visible.
struct PoisonImage
{
    float dps = 0.0f;   // tile health lost per second of gameplay
    float speed = 0.0f; // animation speed of the cloud
};

struct BackgroundImage
{
    // Declared first so a new layer is a texture layer without a texture.
    std::variant<TextureImage, PlanetImage, GridImage, NebulaImage, FogImage, PoisonImage> kind;
};

// {"texture": reference} | {"planet": {"lightIndex", "noiseIndex", "sphereIndex"}} |
// {"grid": {"gridTexture", "gridPixelSize"}} | {"nebula": {"nebulaTexture", "lightColor"}} |
// {"fog": {"primaryColor": [r, g, b]}} | {"poison": {"DPS", "speed"}}.
// Reading looks only at the first key: an unknown one leaves the image as it was, a known
// one makes the image that kind with its defaults and then reads its keys, each optional.
// The image and a kind's content must be objects (JSON type error otherwise).
void to_json(Json& j, const BackgroundImage& image);
void from_json(const Json& j, BackgroundImage& image);
