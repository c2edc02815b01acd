#include "game/ships/turrets/TurretDefinition.h"

#include "game/ships/JsonShape.h"
#include "graphics/TextureJson.h"

void to_json(Json& j, const TurretDefinition& definition)
{
    j = Json::object();
    j["projectiles"] = definition.projectiles;
    j["cooldownTimer"] = definition.cooldownTimer;
    j["spread"] = AngleToJson(definition.spread);
    j["projectilesPerShot"] = definition.projectilesPerShot;
    j["separation"] = AngleToJson(definition.separation);
    j["collectiveSpread"] = AngleToJson(definition.collectiveSpread);
    j["burstShots"] = definition.burstShots;
    j["burstCooldownTimer"] = definition.burstCooldownTimer;
    j["horizontalSpread"] = definition.horizontalSpread;
    j["horizontalSeparation"] = definition.horizontalSeparation;
    j["horizontalCollectiveSpread"] = definition.horizontalCollectiveSpread;
    j["spawnOffset"] = definition.spawnOffset;
    j["canBuy"] = definition.canBuy;
    j["cost"] = definition.cost;
    j["energyCost"] = definition.energyCost;
    j["renderer"] = definition.renderer ? Json(*definition.renderer) : Json(nullptr);
    j["offsetTransform"] = definition.offsetTransform;
}

namespace
{
void ReadRenderer(const Json& j, std::optional<Sprite>& renderer)
{
    if (j.is_null())
    {
        renderer.reset();
        return;
    }
    if (!renderer)
        renderer.emplace();
    if (j.is_string())
        renderer->texture = TextureFromJson(j, renderer->texture);
    else
        from_json(j, *renderer);
}
}

void from_json(const Json& j, TurretDefinition& definition)
{
    RequireObject(j);
    ReadIfPresent(j, "projectiles", definition.projectiles);
    ReadIfPresent(j, "cooldownTimer", definition.cooldownTimer);
    ReadAngleIfPresent(j, "spread", definition.spread);
    ReadIfPresent(j, "projectilesPerShot", definition.projectilesPerShot);
    ReadAngleIfPresent(j, "separation", definition.separation);
    ReadAngleIfPresent(j, "collectiveSpread", definition.collectiveSpread);
    ReadIfPresent(j, "burstShots", definition.burstShots);
    ReadIfPresent(j, "burstCooldownTimer", definition.burstCooldownTimer);
    ReadIfPresent(j, "horizontalSpread", definition.horizontalSpread);
    ReadIfPresent(j, "horizontalSeparation", definition.horizontalSeparation);
    ReadIfPresent(j, "horizontalCollectiveSpread", definition.horizontalCollectiveSpread);
    ReadIfPresent(j, "spawnOffset", definition.spawnOffset);
    ReadIfPresent(j, "canBuy", definition.canBuy);
    ReadIfPresent(j, "cost", definition.cost);
    ReadIfPresent(j, "energyCost", definition.energyCost);
    if (const auto renderer = j.find("renderer"); renderer != j.end())
        ReadRenderer(*renderer, definition.renderer);
    ReadIfPresent(j, "offsetTransform", definition.offsetTransform);
}
