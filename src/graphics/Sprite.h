#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "graphics/Mesh.h"
#include "physics/Transform.h"

#include <cstdint>

struct Texture;

// Draws its entity as a textured mesh, placed by an offset relative to the entity's
// transform, showing one sprite-sheet frame.
class Sprite : public ComponentBase<Sprite>
{
public:
    Texture* texture = nullptr;   // shared, owned by the texture cache
    Mesh* mesh = GetSpriteQuad(); // shared, owned by the mesh cache
    Transform offsetTransform;
    std::int32_t frameIndex = 0;

    void Draw(Entity& owner) override;
};

// Where a sprite lands: the entity transform combined with the sprite's offset.
struct SpritePlacement
{
    Vec2f position;
    Vec2f size;
    float rotation = 0.0f;
};
SpritePlacement PlaceSprite(const Transform& entity, const Transform& offset);

// {"mesh", "texture", "frameIndex", "offsetTransform"}; each key optional on read.
void to_json(Json& j, const Sprite& sprite);
void from_json(const Json& j, Sprite& sprite);
