/*
 * Combines an entity's transform with its sprite's offset into one placement and hands it, with
 * the texture's sheet layout and the frame, to DrawMesh. An entity without a Transform draws
 * nothing. The field table at the end ties the same members to JSON, so what is drawn can be saved
 * and read back.
 */
#include "graphics/Sprite.h"

#include "ecs/Entity.h"
#include "engine/JsonFields.h"
#include "graphics/DrawMesh.h"
#include "graphics/MeshJson.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/TextureJson.h"

#include <cmath>

SpritePlacement PlaceSprite(const Transform& t, const Transform& o)
{
    const float c = std::cos(t.rotation);
    const float s = std::sin(t.rotation);
    // The offset is a share of the entity's size: 0.5 on a size of 4 moves 2 units.
    const Vec2f local{t.size.x * o.position.x, t.size.y * o.position.y};
    // Positive angles turn clockwise with y up: at a quarter turn a local (2, 0) lands at (0, -2)
    // from the entity.
    return {
        {t.position.x + local.x * c + local.y * s, t.position.y - local.x * s + local.y * c},
        {t.size.x * o.size.x, t.size.y * o.size.y},
        o.rotation + t.rotation,
    };
}

void Sprite::Draw(Entity& owner)
{
    const Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    const SpritePlacement placed = PlaceSprite(*transform, offsetTransform);
    const bool textured = texture != nullptr && texture->glTexture != 0;
    const unsigned program = textured ? shaders.texture : shaders.color;
    const int rows = texture != nullptr ? texture->rows : 1;
    const int cols = texture != nullptr ? texture->cols : 1;
    DrawMesh(program, placed.position, placed.size, placed.rotation, mesh, texture, frameIndex, rows, cols);
}

namespace
{
Json WriteMesh(const Sprite& sprite)
{
    return sprite.mesh != nullptr ? MeshToJson(*sprite.mesh) : Json::object();
}

void ReadMesh(const Json& j, Sprite& sprite)
{
    sprite.mesh = MeshFromJson(j);
}

constexpr auto SpriteFields =
    std::tuple{Custom<Sprite>("mesh", WriteMesh, ReadMesh), TextureRef("texture", &Sprite::texture),
               Field("frameIndex", &Sprite::frameIndex), Field("offsetTransform", &Sprite::offsetTransform)};
}

QUILLANE_JSON_FROM_FIELDS(Sprite, SpriteFields)
