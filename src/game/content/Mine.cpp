/*
 * Arms a mine when the player's ship comes near, shakes it while its fuse burns, then blows it up.
 * Init keeps the full fuse length and the armed image; Update tests the distance, latches
 * triggered and calls Explode once timer runs out. Explode harms only the player's ship, through
 * DamagePlayerShip, then throws two bursts of particles and marks its own entity destroyed.
 * Leaving the trigger range doesn't stop a burning fuse.
 */
#include "game/content/Mine.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "engine/JsonFields.h"
#include "engine/Random.h"
#include "game/ships/DefaultSound.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/TileBreakEffects.h"
#include "game/ships/TileDestruction.h"
#include "graphics/CameraManager.h"
#include "graphics/TextureCache.h"
#include "physics/Rotation.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <vector>

constexpr auto MineFields =
    std::tuple{Field("triggerRadius", &Mine::triggerRadius), Field("timer", &Mine::timer),
               Field("damage", &Mine::damage), Field("explosionRadius", &Mine::explosionRadius)};

QUILLANE_JSON_FROM_FIELDS(Mine, MineFields)

namespace
{
constexpr float ShakeIntensity = 40.0f;
constexpr float ShakeSeconds = 0.75f;
constexpr float JitterPerSecond = 30.0f; // the shake's reach grows by this per second of fuse burnt
constexpr int PuffCount = 10;
const Color SmokeBegin{0.62f, 0.6f, 0.58f, 0.85f};
const Color SmokeEnd{0.2f, 0.2f, 0.22f, 0.0f};
const Color ScorchBegin{1.0f, 0.78f, 0.35f, 1.0f};
const Color ScorchEnd{0.9f, 0.2f, 0.05f, 0.0f};

// The look of one burst; Burst scales it by the mine's size and gives every particle the same
// speed, life and colours.
struct Puff
{
    const char* pathPrefix; // the image is this, a digit from 1 to lastDigit, ".png"
    int lastDigit;
    float speed;
    float sizeBegin; // times the mine's larger side
    float lifeTime;
    Color begin;
    Color end;
};

// Particles flying straight out in random directions, each with its own image and spin.
void Burst(const Puff& puff, Vec2f at, float side, float zIndex)
{
    ParticleEmitter emitter;
    // For a mine 100 across, scorch starts at 1.5 * 100 = 150 and ends at 20.
    emitter.sizeBegin = puff.sizeBegin * side;
    emitter.sizeEnd = 0.2f * side;
    emitter.lifeTime = puff.lifeTime;
    emitter.colorBegin = puff.begin;
    emitter.colorEnd = puff.end;
    emitter.doesRandomRotation = true;
    emitter.zIndex = zIndex;
    emitter.affectedByParentRotation = false;
    for (int i = 0; i < PuffCount; ++i)
    {
        // A prefix ending in smoke_0 and a draw of 3 give smoke_03.png.
        emitter.texture =
            GetTexture(fmt::format("{}{}.png", puff.pathPrefix, RandomInt(1, puff.lastDigit)), 1, 1, false);
        const float heading = RandomFloat(0.0f, 2.0f * Pi);
        emitter.velocity = Facing(heading) * puff.speed;
        emitter.SpawnParticle(at, {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
    }
}

// Takes the damage from every tile in reach but the control room and breaks what falls
// below the tenth of a point a tile needs to hold.
void DamagePlayerShip(Entity& player, Vec2f at, float radius, float damage)
{
    Ship& ship = *player.GetComponent<Ship>();
    // Cells are gathered first so that no tile is destroyed while the loop walks ship.buildings.
    std::vector<Vec2i> broken;
    for (auto& [cell, tile] : ship.buildings)
    {
        if (tile.type == BuildingType::ControlRoom)
            continue;
        if ((TileToWorld(player, cell) - at).LengthSquared() <= radius * radius)
            tile.health -= damage;
        // A tile at 5.05 that takes 5 is left with 0.05 and breaks; the test also covers tiles out
        // of reach that were already this low.
        if (tile.health < 0.1f)
            broken.push_back(cell);
    }
    if (broken.empty())
        return;
    // DestroyTile pays the player's refund.
    for (Vec2i cell : broken)
        DestroyTile(player, cell, false);
    RefreshOutline(player, ship);
}
}

void Mine::Init(Entity&)
{
    // Update counts timer itself down, so the starting value is kept to tell how much has burnt.
    initialTimer = timer;
    armedTexture = GetTexture("Assets/Projectile/mine_1.png", 1, 1, true);
}

void Mine::Update(Entity& owner, float dt)
{
    const Entity* player = EntityManager::Get().GetPlayerShip();
    Transform* transform = owner.GetComponent<Transform>();
    if (player == nullptr || transform == nullptr)
        return;
    const Transform* playerTransform = player->GetComponent<Transform>();
    const Ship* ship = player->GetComponent<Ship>();
    if (playerTransform == nullptr || ship == nullptr)
        return;
    // With a triggerRadius of 200 and a bounding radius of 150 the mine trips at 350 between the
    // two positions; comparing squares saves a square root.
    const float reach = triggerRadius + ship->boundingRadius;
    if (reach * reach >= (transform->position - playerTransform->position).LengthSquared())
        triggered = true;
    if (!triggered)
        return;

    timer -= dt;
    if (Sprite* sprite = owner.GetComponent<Sprite>(); sprite != nullptr && armedTexture != nullptr)
        sprite->texture = armedTexture;
    // Half a second of burnt fuse gives 15, so each axis moves by -15 to 15 this frame; the moves
    // add up, and the mine drifts from where it lay.
    const float jitter = (initialTimer - timer) * JitterPerSecond;
    transform->position +=
        Vec2f{RandomFloat(0.0f, 1.0f) * 2.0f * jitter - jitter, RandomFloat(0.0f, 1.0f) * 2.0f * jitter - jitter};
    if (timer <= 0.0f)
        Explode(owner);
}

void Mine::Explode(Entity& owner)
{
    DefaultSound("Audio/SFX/Explosion_Far_01.wav", "NotificationsGroup", 1.0f).Play();
    StartShake(ShakeIntensity, ShakeSeconds);
    const Transform* transform = owner.GetComponent<Transform>();
    const Vec2f at = transform != nullptr ? transform->position : Vec2f{};
    if (Entity* player = EntityManager::Get().GetPlayerShip())
        if (const Ship* ship = player->GetComponent<Ship>(); ship != nullptr && !ship->immortal)
            DamagePlayerShip(*player, at, explosionRadius, damage);

    const float side = transform != nullptr ? std::max(transform->size.x, transform->size.y) : 0.0f;
    const float z = owner.zLevel;
    Burst({"Assets/Graphics/Particle/smoke_0", 8, 700.0f, 1.0f, 3.0f, SmokeBegin, SmokeEnd}, at, side, z);
    Burst({"Assets/Graphics/Particle/scorch_0", 3, 1000.0f, 1.5f, 0.75f, ScorchBegin, ScorchEnd}, at, side, z);
    owner.isDestroyed = true;
}
