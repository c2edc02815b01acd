#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "graphics/BackgroundLayer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Texture;

// The space behind the action: a list of layers drawn in order, later ones on top, plus a
// number of planets and objects scattered at random when the background starts.
class Background : public ComponentBase<Background>
{
public:
    std::vector<BackgroundLayer> layers;
    std::int32_t numPlanets = 0;
    float planetMaxRange = 0.0f; // world units
    std::int32_t numObjects = 0;
    float objectMaxRange = 0.0f; // world units

    // Loads the planet sheets and places every layer.
    void Load(Entity& owner) override;
    // Scatters the planets and objects, chooses the nebula, places every layer.
    void Init(Entity& owner) override;
    // Moves every layer with the camera and runs the fades.
    void Update(Entity& owner, float dt) override;
    // Draws the active layers in order; a poison layer drawn hurts the player's ship.
    void Draw(Entity& owner) override;

    // A new planet layer: random cells of the three sheets and random colours.
    static BackgroundLayer MakePlanet(std::int32_t index, float maxRange);
    // A new distant object: one of the nine object images.
    static BackgroundLayer MakeObject(std::int32_t index, std::int32_t numPlanets, float maxRange);
};

// Where a layer starts: covering the screen at the camera when it repeats, else at a random
// place and size within its bounds. An inactive layer starts transparent, fading out.
void PlaceLayer(BackgroundLayer& layer);
// One frame of a layer's motion: its size when it covers the screen, its texture scroll and
// its position, by the current camera.
void MoveLayer(BackgroundLayer& layer);
// One frame of a layer's fade; sets whether it is drawn.
void FadeLayer(BackgroundLayer& layer, float dt);

// The planet sheets, loaded with the first background; every planet takes one cell of each.
struct PlanetSheets
{
    Texture* spheres = nullptr; // 3 columns
    Texture* noise = nullptr;   // 28 columns
    Texture* light = nullptr;   // 11 columns
};
extern PlanetSheets planetSheets;

// The light of the chosen nebula (RGB); it tints every planet.
extern std::array<float, 3> globalLightColor;

// Called for each visible poison layer every frame, with the health each tile of the
// player's ship loses in that frame. The game sets it; without it poison is only a look.
extern std::function<void(float damage)> poisonDamage;

// {"layers": [...], "numPlanets", "planetMaxRange", "numObjects", "objectMaxRange"}; missing
// keys keep their value, and every layer read starts from the layer defaults.
void to_json(Json& j, const Background& background);
void from_json(const Json& j, Background& background);
