#include "game/ships/ShipExhaust.h"

#include "ecs/Entity.h"
#include "game/ships/Ship.h"
#include "physics/Rotation.h"

#include <cmath>

namespace
{
constexpr Color BoostWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Engine particles from the edge tiles behind the thrust.
void EmitExhaust(Ship& ship, const Transform& transform, const PhysicsAdvanced& physics, float dt)
{
    ParticleEmitter& engine = ship.engineBooster;
    // An emitter with no rate would never finish paying out its interval, nor one whose
    // interval is too small to count down.
    const float interval = engine.spawnRate > 0.0f ? 1.0f / engine.spawnRate : 0.0f;
    if (!(interval > 0.0f) || !std::isfinite(interval))
        return;
    const Vec2f thrust = physics.acceleration / physics.acceleration.Length();
    for (const Vec2i& cell : ship.edgeTiles)
    {
        const Vec2f at = LocalToWorld({static_cast<float>(cell.x), static_cast<float>(cell.y)}, transform);
        if ((at - transform.position).Dot(thrust) >= 0.0f)
            continue;
        Building& tile = ship.buildings.at(cell);
        tile.exhaustTimer += dt;
        for (int spawned = 0; tile.exhaustTimer > interval && spawned < ParticleEmitter::MaxSpawnsPerUpdate; ++spawned)
        {
            engine.SpawnParticle(at, transform.size, transform.rotation, physics.velocity, dt, 0.0f);
            tile.exhaustTimer -= interval;
        }
        if (tile.exhaustTimer > interval) // held back by the cap: dropped, not owed
            tile.exhaustTimer = std::fmod(tile.exhaustTimer, interval);
    }
}

// White exhaust and the booster loop for exactly as long as the boost lasts, whether or
// not the ship thrusts meanwhile.
void ShowBoost(Ship& ship)
{
    ParticleEmitter& engine = ship.engineBooster;
    if (ship.boostTimer > 0.0f)
    {
        engine.colorBegin = BoostWhite;
        engine.colorEnd = BoostWhite;
        ship.thrusterSound.SetPaused(true);
        if (!ship.boosterSound.active)
            ship.boosterSound.Play();
    }
    else
    {
        engine.colorBegin = ship.savedBoosterColours.begin;
        engine.colorEnd = ship.savedBoosterColours.end;
        ship.boosterSound.Stop();
        ship.thrusterSound.SetPaused(false);
    }
}
}

void RunExhaust(Entity& owner, Ship& ship, float dt)
{
    const Transform* transform = owner.GetComponent<Transform>();
    const PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    if (transform == nullptr || physics == nullptr)
        return;
    if (physics->acceleration != Vec2f{})
        EmitExhaust(ship, *transform, *physics, dt);
    ShowBoost(ship);
    // Followed while coasting too, so the next thrust does not spread its first particles
    // back along a path the ship flew long ago.
    ship.engineBooster.lastPosition = transform->position;
    ship.lastPosition = transform->position;
}
