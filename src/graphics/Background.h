#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "graphics/BackgroundLayer.h"

#include <cstdint>
#include <vector>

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
};

// {"layers": [...], "numPlanets", "planetMaxRange", "numObjects", "objectMaxRange"}; missing
// keys keep their value, and every layer read starts from the layer defaults.
void to_json(Json& j, const Background& background);
void from_json(const Json& j, Background& background);
