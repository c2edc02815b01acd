#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "game/scenes/CircleArrow.h"

#include <cstdint>
#include <vector>

struct Mesh;
struct Texture;

// A ring of arrows around its entity that keep sliding from one radius to another.
class ArrowCircle : public ComponentBase<ArrowCircle>
{
public:
    std::int32_t numArrows = 0;
    float radius = 0.0f;             // where the arrows start
    float endRadius = 0.0f;          // where they end
    Texture* arrowTexture = nullptr; // shared, owned by the texture cache
    float size = 0.0f;               // side of each arrow's square

    Mesh* mesh = nullptr; // the unit quad, shared, owned by the mesh cache
    float angleStep = 0.0f;
    float phase = 0.0f; // 0 to 1 along the slide
    std::vector<CircleArrow> arrows;

    void Load(Entity& owner) override;
    // Lays the arrows out evenly around the entity, each pointing outward.
    void Init(Entity& owner) override;
    // Slides every arrow from its start to its end over a second, fading in and out.
    void Update(Entity& owner, float dt) override;
    void Draw(Entity& owner) override;
};

// {"numArrows", "radius", "endRadius", "arrowTexture", "size"}.
void to_json(Json& j, const ArrowCircle& circle);
void from_json(const Json& j, ArrowCircle& circle);
