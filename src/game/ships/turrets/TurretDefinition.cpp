/*
 * Ties each turret definition to its JSON object through one table of keys and members. Plain
 * values and angles map straight to members, while the optional renderer needs its own pair of
 * functions because it can be absent. The name and scaleSidewaysBySize have no entry in the table,
 * so this mapping leaves both alone.
 */
#include "game/ships/turrets/TurretDefinition.h"

#include "engine/JsonFields.h"
#include "graphics/TextureJson.h"

namespace
{
// No renderer is null; a bare path keeps the renderer and swaps its image.
void ReadRenderer(const Json& j, TurretDefinition& definition)
{
    std::optional<Sprite>& renderer = definition.renderer;
    if (j.is_null())
    {
        renderer.reset();
        return;
    }
    // The branches below write into an existing sprite, so a definition without one gets a default
    // sprite first.
    if (!renderer)
        renderer.emplace();
    if (j.is_string())
        renderer->texture = TextureFromJson(j, renderer->texture);
    else
        from_json(j, *renderer);
}

Json WriteRenderer(const TurretDefinition& definition)
{
    // An absent renderer becomes null, which ReadRenderer turns back into no renderer.
    return definition.renderer ? Json(*definition.renderer) : Json(nullptr);
}

constexpr auto TurretDefinitionFields =
    std::tuple{Field("projectiles", &TurretDefinition::projectiles),
               Field("cooldownTimer", &TurretDefinition::cooldownTimer),
               Angle("spread", &TurretDefinition::spread),
               Field("projectilesPerShot", &TurretDefinition::projectilesPerShot),
               Angle("separation", &TurretDefinition::separation),
               Angle("collectiveSpread", &TurretDefinition::collectiveSpread),
               Field("burstShots", &TurretDefinition::burstShots),
               Field("burstCooldownTimer", &TurretDefinition::burstCooldownTimer),
               Field("horizontalSpread", &TurretDefinition::horizontalSpread),
               Field("horizontalSeparation", &TurretDefinition::horizontalSeparation),
               Field("horizontalCollectiveSpread", &TurretDefinition::horizontalCollectiveSpread),
               Field("spawnOffset", &TurretDefinition::spawnOffset),
               Field("canBuy", &TurretDefinition::canBuy),
               Field("cost", &TurretDefinition::cost),
               Field("energyCost", &TurretDefinition::energyCost),
               Custom<TurretDefinition>("renderer", WriteRenderer, ReadRenderer),
               Field("offsetTransform", &TurretDefinition::offsetTransform)};
}

QUILLANE_JSON_FROM_FIELDS(TurretDefinition, TurretDefinitionFields)
