#include "particles/RandomProperties.h"

#include "ecs/Entity.h"
#include "engine/Random.h"
#include "graphics/TextureCache.h"

#include <numbers>

void RandomProperties::Init(Entity& owner)
{
    if (!filePaths.empty())
        if (Sprite* sprite = owner.GetComponent<Sprite>())
        {
            const int pick = RandomInt(0, static_cast<int>(filePaths.size()) - 1);
            sprite->texture = GetTexture(filePaths[static_cast<std::size_t>(pick)], 1, 1, true);
        }
    Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    if (sizeMax.x != -1.0f && sizeMax.y != -1.0f && sizeMin.x != -1.0f)
    {
        const float w = sizeMin.x + (sizeMax.x - sizeMin.x) * RandomFloat(0.0f, 1.0f);
        float h = sizeMin.y + (sizeMax.y - sizeMin.y) * RandomFloat(0.0f, 1.0f);
        if (preserveAspectRatio)
            h = w;
        transform->size = {w, h};
    }
    if (randomRotation)
        transform->rotation = RandomFloat(0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
}

void to_json(Json& j, const RandomProperties& properties)
{
    j = Json::object();
    j["filePaths"] = properties.filePaths;
    j["sizeMin"] = properties.sizeMin;
    j["sizeMax"] = properties.sizeMax;
    j["randomRotation"] = properties.randomRotation;
    j["preserveAspectRatio"] = properties.preserveAspectRatio;
}

void from_json(const Json& j, RandomProperties& properties)
{
    ReadIfPresent(j, "filePaths", properties.filePaths);
    ReadIfPresent(j, "sizeMin", properties.sizeMin);
    ReadIfPresent(j, "sizeMax", properties.sizeMax);
    ReadIfPresent(j, "randomRotation", properties.randomRotation);
    ReadIfPresent(j, "preserveAspectRatio", properties.preserveAspectRatio);
}
