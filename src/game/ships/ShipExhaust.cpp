#include "game/ships/ShipExhaust.h"

#include "ecs/Entity.h"
#include "game/ships/Ship.h"
#include "physics/Rotation.h"

namespace
{
constexpr Color BoostWhite{1.0f, 1.0f, 1.0f, 1.0f};
}

void RunExhaust(Entity& owner, Ship& ship, float dt)
{
    const Transform* transform = owner.GetComponent<Transform>();
    const PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    if (transform == nullptr || physics == nullptr || physics->acceleration == Vec2f{})
        return;
    ParticleEmitter& engine = ship.engineBooster;
    const Vec2f thrust = physics->acceleration / physics->acceleration.Length();
    // An emitter with no rate would never finish paying out its interval.
    if (engine.spawnRate > 0.0f)
    {
        const float interval = 1.0f / engine.spawnRate;
        for (const Vec2i& cell : ship.edgeTiles)
        {
            const Vec2f at = LocalToWorld({static_cast<float>(cell.x), static_cast<float>(cell.y)}, *transform);
            if ((at - transform->position).Dot(thrust) >= 0.0f)
                continue;
            Building& tile = ship.buildings.at(cell);
            tile.exhaustTimer += dt;
            while (tile.exhaustTimer > interval)
            {
                engine.SpawnParticle(at, transform->size, transform->rotation, physics->velocity, dt, 0.0f);
                tile.exhaustTimer -= interval;
            }
        }
    }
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
    engine.lastPosition = transform->position;
    ship.lastPosition = transform->position;
}
