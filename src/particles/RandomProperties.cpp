/*
 * Rolls an entity's image, size and rotation in Init by overwriting its Sprite and Transform, and
 * maps the settings to JSON.
 */
#include "particles/RandomProperties.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "engine/Random.h"
#include "graphics/TextureCache.h"

#include <numbers>

void RandomProperties::Init(Entity& owner)
{
    // An empty list must skip the pick, since the range would end at -1.
    if (!filePaths.empty())
        if (Sprite* sprite = owner.GetComponent<Sprite>())
        {
            const int pick = RandomInt(0, static_cast<int>(filePaths.size()) - 1);
            sprite->texture = GetTexture(filePaths[static_cast<std::size_t>(pick)], 1, 1, true);
        }
    // Looked up after the image, so an entity without a Transform still gets its picture.
    Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    if (sizeMax.x != -1.0f && sizeMax.y != -1.0f && sizeMin.x != -1.0f)
    {
        // Bounds of 10 and 30 with a draw of 0.25 give 15. Each axis draws its own number.
        const float w = sizeMin.x + (sizeMax.x - sizeMin.x) * RandomFloat(0.0f, 1.0f);
        float h = sizeMin.y + (sizeMax.y - sizeMin.y) * RandomFloat(0.0f, 1.0f);
        // The height's draw has already been made, so this flag does not shift later random
        // numbers.
        if (preserveAspectRatio)
            h = w;
        transform->size = {w, h};
    }
    if (randomRotation)
        transform->rotation = RandomFloat(0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
}

constexpr auto RandomPropertiesFields =
    std::tuple{Field("filePaths", &RandomProperties::filePaths), Field("sizeMin", &RandomProperties::sizeMin),
               Field("sizeMax", &RandomProperties::sizeMax), Field("randomRotation", &RandomProperties::randomRotation),
               Field("preserveAspectRatio", &RandomProperties::preserveAspectRatio)};

QUILLANE_JSON_FROM_FIELDS(RandomProperties, RandomPropertiesFields)
