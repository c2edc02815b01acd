#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/Random.h"
#include "graphics/Background.h"
#include "graphics/CameraManager.h"
#include "graphics/DrawMesh.h"
#include "graphics/PostProcessor.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/SparseImage.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"

#include <algorithm>
#include <cmath>
#include <string>

PlanetSheets planetSheets;
std::array<float, 3> globalLightColor{1.0f, 1.0f, 1.0f};
std::function<void(float damage)> poisonDamage;

namespace
{
constexpr float RadiansPerDegreeF = 0.017453292f;
constexpr int ObjectImages = 9;

// Turns NaN and infinity into 0, so a bad bound or an overflowing product does not reach the
// layer's size or position.
float Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

Vec2f Finite(Vec2f value)
{
    return {Finite(value.x), Finite(value.y)};
}

Vec2f CameraPosition()
{
    return currentCamera != nullptr ? currentCamera->position : Vec2f{};
}

// The side of the square that covers the screen at the camera's widest zoom, whatever the
// rotation: the screen's diagonal.
float CoveringSize()
{
    // Takes the screen as a square of its longer side: 1920 x 1080 with a zoomMax of 2 gives a
    // diagonal of about 2715 and a side of about 5431.
    const float longest = static_cast<float>(std::max(screenWidth, screenHeight));
    const float zoomMax = currentCamera != nullptr ? currentCamera->zoomMax : 1.0f;
    return Finite(std::sqrt(2.0f * longest * longest) * zoomMax);
}

// Half the world box the view may show, whatever the camera's turn: half its diagonal each
// way.
Vec2f ViewReach()
{
    const float half = 0.5f * std::hypot(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) *
                       currentCamera->currentZoom / std::max(windowScale, 1e-6f);
    return {half, half};
}

// A factor that divides must not be zero (or not a number): such a layer simply does not
// take part in the parallax.
bool Divides(float factor)
{
    return factor != 0.0f && std::isfinite(factor);
}

// Where a layer's quad is drawn and how its picture is shifted on it.
struct Placement
{
    Vec2f position;
    Vec2f uvOffset;
};

// A repeating layer's picture repeats without end, but its quad is only as large as the
// widest view; one that moves with parallax runs from the camera faster than the camera
// moves (the far stars at 2.4 times) and left the view empty a few thousand units into a
// flight of 35,000. It is drawn at the camera instead, its picture shifted by as much, so
// every star lands where the layer's own place puts it. Any other layer is drawn where it is.
Placement Place(const BackgroundLayer& layer, Vec2f uvScale)
{
    const Vec2f offset = layer.uvOffset + Vec2f{1.0f, 1.0f};
    if (!layer.doesRepeat || layer.rotation != 180.0f || currentCamera == nullptr || !(layer.size.x > 0.0f) ||
        !(layer.size.y > 0.0f))
        return {layer.position, offset};
    // With the quad turned half a circle, a world point w shows the picture at
    // u = offset.x + scale.x (1/2 - (w.x - p.x) / s.x), v = offset.y + scale.y (1/2 + (w.y - p.y) / s.y).
    const Vec2f c = currentCamera->position;
    return {c, Finite(Vec2f{offset.x + uvScale.x * (layer.position.x - c.x) / layer.size.x,
                            offset.y + uvScale.y * (c.y - layer.position.y) / layer.size.y})};
}

struct LayerDraw
{
    const BackgroundLayer& layer;

    void operator()(const TextureImage& image) const
    {
        const Placement at = Place(layer, {1.0f, 1.0f});
        if (image.texture != nullptr)
            DrawMeshUv(shaders.texture, at.position, layer.size, layer.rotation * RadiansPerDegreeF, *layer.mesh,
                       *image.texture, {1.0f, 1.0f}, at.uvOffset, layer.tint);
    }

    void operator()(const PlanetImage& planet) const
    {
        if (planetSheets.spheres == nullptr || currentCamera == nullptr)
            return;
        // A planet beyond the edge of the view costs no draw.
        const float longest = static_cast<float>(std::max(screenWidth, screenHeight));
        const float reach = longest * currentCamera->currentZoom * 0.5f + std::max(layer.size.x, layer.size.y);
        if ((currentCamera->position - layer.position).Length() > reach)
            return;
        const auto pass = [&](const Texture& sheet, std::int32_t cell, const std::array<float, 3>& rgb, float alpha)
        {
            const float cols = static_cast<float>(std::max(sheet.cols, 1));
            const float rows = static_cast<float>(std::max(sheet.rows, 1));
            // An index from a file may lie outside the sheet. Cells count from 0: cell 7 of 28
            // columns starts at a quarter of the width.
            const float column = static_cast<float>(std::clamp(cell, 0, sheet.cols - 1));
            DrawMeshUv(shaders.texture, layer.position, layer.size, layer.rotation * RadiansPerDegreeF, *layer.mesh,
                       sheet, {1.0f / cols, 1.0f / rows}, {column / cols, 0.0f}, Color{rgb[0], rgb[1], rgb[2], alpha});
        };
        // The order builds the picture: the sphere lies at the bottom, the noise over it and the
        // light on top at three quarters of the layer's alpha.
        pass(*planetSheets.spheres, planet.sphereIndex, planet.colorB, layer.tint.a);
        pass(*planetSheets.noise, planet.noiseIndex, planet.colorA, layer.tint.a);
        pass(*planetSheets.light, planet.lightIndex, globalLightColor, 0.75f * layer.tint.a);
    }

    void operator()(const GridImage& grid) const
    {
        if (grid.gridTexture == nullptr || grid.gridPixelSize <= 0 || currentCamera == nullptr)
            return;
        const float longest = static_cast<float>(std::max(screenWidth, screenHeight));
        const float g = Finite(longest / (static_cast<float>(grid.gridPixelSize) / currentCamera->zoomMax));
        const Placement at = Place(layer, {g, g});
        // A repeating layer of a mostly clear picture (stars, dust) draws only its blocks
        // that hold colour within the view, where that costs less; turned, it draws whole.
        if (layer.doesRepeat && layer.rotation == 180.0f)
            if (const SparseImage* sparse = GetSparseImage(*grid.gridTexture))
            {
                const float pixelsPerUnit = windowScale * worldScale / std::max(currentCamera->currentZoom, 1e-6f);
                if (SparseDrawPays(*sparse, SparseBlockSize(*sparse, layer.size, {g, g}).x * pixelsPerUnit))
                {
                    const Vec2f reach = ViewReach();
                    DrawSparseRepeat(*sparse, at.position, layer.size, {g, g}, at.uvOffset, layer.tint,
                                     currentCamera->position - reach, currentCamera->position + reach);
                    return;
                }
            }
        DrawMeshUv(shaders.texture, at.position, layer.size, layer.rotation * RadiansPerDegreeF, *layer.mesh,
                   *grid.gridTexture, {g, g}, at.uvOffset, layer.tint);
    }

    void operator()(const NebulaImage& nebula) const
    {
        const Placement at = Place(layer, {1.0f, 1.0f});
        if (nebula.selected && nebula.nebulaTexture != nullptr)
            DrawMeshUv(shaders.texture, at.position, layer.size, layer.rotation * RadiansPerDegreeF, *layer.mesh,
                       *nebula.nebulaTexture, {1.0f, 1.0f}, at.uvOffset, layer.tint);
    }

    void operator()(const FogImage& fog) const
    {
        const auto draw = [&]
        {
            const unsigned program = shaders.clouds;
            PlaceOnLayer(program);
            SetUniform(program, "color",
                       Color{fog.primaryColor[0], fog.primaryColor[1], fog.primaryColor[2], layer.tint.a});
            DrawBare(program);
        };
        // Every pixel of a cloud costs dozens of noise samples, and the clouds are soft all
        // over: where the CPU fills the pixels they are drawn at a quarter of the world
        // picture's size and stretched over it.
        if (worldScale < 1.0f)
            PostProcessor::Get().DrawReduced(0.25f, draw);
        else
            draw();
    }

    void operator()(const PoisonImage& poison) const
    {
        const unsigned program = shaders.poison;
        PlaceOnLayer(program);
        SetUniform(program, "speed", poison.speed);
        DrawBare(program);
        // Damage comes from drawing, so a faded-out layer deals none. A dps of 6 in a frame of
        // 1/60 second costs 0.1.
        if (poisonDamage && std::isfinite(poison.dps))
            poisonDamage(poison.dps * deltaTime);
    }

    // The layer's place and its whole picture, scrolled by its offset, for a program that
    // paints the layer itself (fog, poison).
    void PlaceOnLayer(unsigned program) const
    {
        const Placement at = Place(layer, {1.0f, 1.0f});
        SetUniform(program, "world",
                   WorldMatrix(at.position, layer.size, layer.rotation * RadiansPerDegreeF, windowScale));
        SetUniform(program, "uvScale", Vec2f{1.0f, 1.0f});
        SetUniform(program, "uvTransl", at.uvOffset);
    }

    void DrawBare(unsigned program) const { DrawBareMesh(program, *layer.mesh); }
};
}

void PlaceLayer(BackgroundLayer& layer)
{
    if (layer.doesRepeat)
    {
        layer.position = CameraPosition();
        layer.rotation = 180.0f;
        const float side = CoveringSize();
        layer.size = {side, side};
    }
    else
    {
        // Centred on the origin: a bound of 1000 gives -500 to 500.
        layer.position = Finite(Vec2f{RandomFloat(0.0f, 1.0f) * layer.posBounds.x - layer.posBounds.x / 2.0f,
                                      RandomFloat(0.0f, 1.0f) * layer.posBounds.y - layer.posBounds.y / 2.0f});
        const float side =
            Finite(layer.sizeBounds.x + RandomFloat(0.0f, 1.0f) * (layer.sizeBounds.y - layer.sizeBounds.x));
        layer.size = {side, side};
        layer.rotation = layer.doesRandomRotation ? RandomFloat(0.0f, 1.0f) * 360.0f : 180.0f;
    }
    layer.basePosition = layer.position;
    layer.mesh = GetSpriteQuad();
    // FadeLayer sets isActive from the alpha, so the alpha must be 0 here or the next update would
    // switch the layer on.
    if (!layer.isActive)
    {
        layer.fadingOut = true;
        layer.tint.a = 0.0f;
    }
}

void MoveLayer(BackgroundLayer& layer)
{
    const Vec2f c = CameraPosition();
    if (layer.coversScreen)
    {
        const float side = CoveringSize();
        layer.size = {side, side};
    }
    if (layer.doesRepeat)
    {
        if (const GridImage* grid = std::get_if<GridImage>(&layer.image.kind))
        {
            if (grid->gridPixelSize > 0)
            {
                const float cell = static_cast<float>(grid->gridPixelSize);
                // Whole cells look alike, so just the fraction is kept, which holds the offset
                // small far from the origin: camera x 160 with a cell of 64 gives -0.5.
                layer.uvOffset = Finite(Vec2f{std::fmod(-c.x / cell, 1.0f), std::fmod(c.y / cell, 1.0f)});
            }
        }
        else
        {
            const float longest = static_cast<float>(std::max(screenWidth, screenHeight));
            const float b = longest * (currentCamera != nullptr ? currentCamera->zoomMax : 1.0f);
            // With b at 1920, a camera x of 960 and a factor of 2, multiplying gives -1 and
            // dividing -0.25. A factor that cannot divide leaves the offset as it was.
            if (b > 0.0f && layer.texFactorIsMultiplier)
                layer.uvOffset = Finite(Vec2f{-c.x * layer.texFactor / b, c.y * layer.texFactor / b});
            else if (b > 0.0f && Divides(layer.texFactor))
                layer.uvOffset = Finite(Vec2f{-c.x / (b * layer.texFactor), c.y / (b * layer.texFactor)});
        }
    }
    const bool parallax = layer.doesParallax && (layer.camFactorIsMultiplier || Divides(layer.camFactor));
    // The layer hangs on the camera: with a multiplying factor of 0.9 and the camera at 1000 it
    // sits at 900, so it slowly falls behind.
    if (layer.followsCamera)
    {
        if (!parallax)
            layer.position = c;
        else if (layer.camFactorIsMultiplier)
            layer.position = c * layer.camFactor;
        else
            layer.position = c / layer.camFactor;
    }
    else
    {
        // The layer hangs on its anchor. Multiplying moves it against the camera, while dividing
        // moves it along: by a factor of 1.5 a camera step of 300 moves it 200, so it seems to
        // drift back by 100.
        if (!parallax)
            layer.position = layer.basePosition;
        else if (layer.camFactorIsMultiplier)
            layer.position = layer.basePosition - c * layer.camFactor;
        else
            layer.position = layer.basePosition + c / layer.camFactor;
    }
    layer.position = Finite(layer.position);
}

void FadeLayer(BackgroundLayer& layer, float dt)
{
    float& alpha = layer.tint.a;
    // NaN would fail both comparisons below and count as visible.
    if (!std::isfinite(alpha))
        alpha = 0.0f;
    // dt is in seconds, so a full fade takes one second; fadingIn wins when both flags are set.
    if (layer.fadingIn)
        alpha += dt;
    else if (layer.fadingOut)
        alpha -= dt;
    if (alpha >= 1.0f)
    {
        alpha = 1.0f;
        layer.fadingIn = false;
        layer.isActive = true;
    }
    else if (alpha <= 0.0f)
    {
        alpha = 0.0f;
        layer.fadingOut = false;
        layer.isActive = false;
    }
    else
        layer.isActive = true;
}

BackgroundLayer Background::MakePlanet(std::int32_t index, float maxRange)
{
    BackgroundLayer layer;
    layer.name = "Planet";
    PlanetImage planet;
    // The range includes its upper end, hence the - 1. The fallbacks are the column counts Load
    // asks for, for a planet made before the sheets are loaded.
    const auto cell = [](const Texture* sheet, int fallback)
    { return RandomInt(0, (sheet != nullptr ? sheet->cols : fallback) - 1); };
    planet.lightIndex = cell(planetSheets.light, 11);
    planet.noiseIndex = cell(planetSheets.noise, 28);
    planet.sphereIndex = cell(planetSheets.spheres, 3);
    // Nine draws: the first three are spent, the next six are the two colours.
    for (int unused = 0; unused < 3; ++unused)
        RandomFloat(0.0f, 1.0f);
    for (float& channel : planet.colorA)
        channel = RandomFloat(0.0f, 1.0f);
    for (float& channel : planet.colorB)
        channel = RandomFloat(0.0f, 1.0f);
    layer.image.kind = planet;
    layer.sizeBounds = {600.0f, 2500.0f};
    layer.posBounds = {maxRange, maxRange};
    // A divisor, so a higher index follows the camera less and seems nearer: planet 0 has 1.5,
    // planet 10 has 1.75.
    layer.camFactor = 1.5f + 0.025f * static_cast<float>(index);
    layer.camFactorIsMultiplier = false;
    layer.doesRandomRotation = true;
    layer.doesParallax = true;
    return layer;
}

BackgroundLayer Background::MakeObject(std::int32_t index, std::int32_t planets, float maxRange)
{
    BackgroundLayer layer;
    layer.name = "Object";
    const std::string path =
        "Assets/Background/Objects/object" + std::to_string(RandomInt(0, ObjectImages - 1)) + ".png";
    layer.image.kind = TextureImage{GetTexture(path, 1, 1, true)};
    layer.sizeBounds = {200.0f, 800.0f};
    layer.posBounds = {maxRange, maxRange};
    // Carries on where the planets stop: after 10 planets, object 0 gets 1.75.
    layer.camFactor = 1.5f + 0.025f * static_cast<float>(planets) + 0.025f * static_cast<float>(index);
    layer.camFactorIsMultiplier = false;
    layer.doesRandomRotation = true;
    layer.doesParallax = true;
    return layer;
}

void Background::Load(Entity&)
{
    // The spheres pointer stands for all three, which are fetched once and reused by later
    // backgrounds.
    if (planetSheets.spheres == nullptr)
    {
        planetSheets.spheres = GetTexture("Assets/Background/Planets/planetSpheres.png", 3, 1, true);
        planetSheets.noise = GetTexture("Assets/Background/Planets/planetNoise.png", 28, 1, true);
        planetSheets.light = GetTexture("Assets/Background/Planets/planetLight.png", 11, 1, true);
    }
    for (BackgroundLayer& layer : layers)
        PlaceLayer(layer);
}

void Background::Init(Entity&)
{
    // Generated layers go to the end of the list, so they are drawn over the ones from the file.
    // Each call of Init adds another set.
    for (std::int32_t i = 0; i < numPlanets; ++i)
    {
        layers.push_back(MakePlanet(i, planetMaxRange));
        PlaceLayer(layers.back());
    }
    for (std::int32_t i = 0; i < numObjects; ++i)
    {
        layers.push_back(MakeObject(i, numPlanets, objectMaxRange));
        PlaceLayer(layers.back());
    }
    // Gathered after the last push_back, since growing the vector would leave these pointers
    // dangling.
    std::vector<NebulaImage*> nebulae;
    for (BackgroundLayer& layer : layers)
        if (auto* nebula = std::get_if<NebulaImage>(&layer.image.kind))
            nebulae.push_back(nebula);
    // Without a nebula globalLightColor keeps the value it had, and RandomInt would get an upper
    // end of -1.
    if (!nebulae.empty())
    {
        NebulaImage& chosen = *nebulae[static_cast<std::size_t>(RandomInt(0, static_cast<int>(nebulae.size()) - 1))];
        chosen.selected = true;
        globalLightColor = {chosen.lightColor.r, chosen.lightColor.g, chosen.lightColor.b};
    }
    // Draws new random places for the generated layers too, so these replace the ones given above.
    for (BackgroundLayer& layer : layers)
        PlaceLayer(layer);
}

void Background::Update(Entity&, float dt)
{
    for (BackgroundLayer& layer : layers)
        MoveLayer(layer);
    for (BackgroundLayer& layer : layers)
        FadeLayer(layer, dt);
}

void Background::Draw(Entity&)
{
    for (const BackgroundLayer& layer : layers)
        if (layer.isActive && layer.size.x > 0.0f && layer.mesh != nullptr)
            std::visit(LayerDraw{layer}, layer.image.kind);
}
