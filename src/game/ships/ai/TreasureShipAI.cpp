/*
 * Keeps a treasure ship still, works its turrets if allowed, and throws glints over its cargo
 * holds. Turrets and glitter both wait for a player transform, and without one the whole step is
 * skipped. Activation only swaps the hull picture, and the settings go through one field table in
 * both directions.
 */
#include "game/ships/ai/TreasureShipAI.h"

#include "ecs/Entity.h"
#include "engine/Random.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/ai/ShipAISteering.h"
#include "graphics/TextureCache.h"
#include "particles/ParticleEmitter.h"

constexpr auto TreasureShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("doesShoot", &TreasureShipAI::doesShoot),
                                                Field("activateRadius", &TreasureShipAI::activateRadius)});

void TreasureShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, TreasureShipAIFields);
}

void TreasureShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, TreasureShipAIFields);
}

namespace
{
constexpr int SparkleScatter = 25; // whole units either way from a hold's centre
const Color SparkleBegin{1.0f, 0.9f, 0.45f, 1.0f};
const Color SparkleEnd{1.0f, 0.75f, 0.2f, 0.0f};

// One glint over every cargo hold, so the ship glitters while it lives.
void Sparkle(Entity& owner, const Ship& ship)
{
    // The emitter is a local rebuilt on each call and serves as the settings for the particles
    // spawned below. No delta time is involved, so glints follow the number of steps: 4 holds over
    // 60 steps spawn 240.
    ParticleEmitter emitter;
    emitter.texture = GetTexture("Assets/Graphics/Particle/star_01.png", 1, 1, false);
    emitter.sizeBegin = 18.0f;
    emitter.sizeEnd = 2.0f;
    emitter.beginSizeVariation = 10.0f;
    emitter.lifeTime = 0.7f;
    emitter.colorBegin = SparkleBegin;
    emitter.colorEnd = SparkleEnd;
    emitter.doesRandomRotation = true;
    emitter.rotationSpeedVariation = 3.0f;
    emitter.velocityRangeBox = {15.0f, 15.0f};
    emitter.zIndex = owner.zLevel + 0.5f;
    emitter.affectedByParentRotation = false;
    for (const auto& [cell, tile] : ship.buildings)
    {
        if (tile.type != BuildingType::CargoTile)
            continue;
        // x and y are drawn separately, so a hold at (300, 100) glints somewhere within x 275 to
        // 325 and y 75 to 125.
        const Vec2f at =
            TileToWorld(owner, cell) + Vec2f{static_cast<float>(RandomInt(-SparkleScatter, SparkleScatter)),
                                             static_cast<float>(RandomInt(-SparkleScatter, SparkleScatter))};
        emitter.SpawnParticle(at, {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
    }
}
}

void TreasureShipAI::OnActivate(Entity& owner)
{
    if (Ship* ship = owner.GetComponent<Ship>())
        UseSpriteSheet(*ship, SpriteSheetPath);
}

void TreasureShipAI::Update(Entity& owner, float)
{
    const ShipAIView view = ViewOf(owner);
    if (view.playerTransform == nullptr)
        return;
    HoldStill(view);
    AimTurretsAtPlayer(view, activateRadius, doesShoot);
    if (view.ship != nullptr)
        Sparkle(owner, *view.ship);
}
