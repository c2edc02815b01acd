#include "ecs/Entity.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "graphics/CameraManager.h"
#include "graphics/ParticleInstance.h"
#include "graphics/Texture.h"
#include "particles/ParticleEmitter.h"
#include "particles/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Particles beyond this distance past the edge of the widest view cannot be seen.
constexpr float EmitMargin = 1500.0f;

// A spread of a whole number of turns changes nothing, so it draws no random number.
bool TurnsSomething(float angle)
{
    return std::fabs(std::fmod(angle, TwoPi)) > 1e-8f;
}

// The clockwise turn every offset and heading in the game uses.
Vec2f TurnClockwise(Vec2f v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

Vec2f ParentVelocity(Entity& owner)
{
    if (const Physics* physics = owner.GetComponent<Physics>())
        return physics->velocity;
    if (const PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>())
        return physics->velocity;
    return {};
}
}

void ParticleEmitter::Load(Entity& owner)
{
    bool emitterSeen = false;
    for (const ComponentVariant& component : owner.components)
    {
        if (component.index() == ComponentIndex<ParticleEmitter>)
            emitterSeen = true;
        else if (component.index() == ComponentIndex<Physics>)
        {
            if (emitterSeen)
                Trace("[ERROR] Physics component should be before ParticleEmitter");
            return;
        }
    }
}

void ParticleEmitter::Init(Entity&)
{
    spawnAccumulator = 0.0f;
}

void ParticleEmitter::Update(Entity& owner, float dt)
{
    if (!isEnabled)
        return;
    const Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    const Vec2f parentVelocity = ParentVelocity(owner);
    // A rate of zero or less (or not a number) would make the interval infinite or the
    // loop endless: such an emitter simply stays quiet. A rate so high that subtracting the
    // interval no longer changes the sum would never end either, hence the cap.
    const float interval = spawnRate > 0.0f ? 1.0f / spawnRate : 0.0f;
    if (interval > 0.0f && std::isfinite(interval))
    {
        const float start = dt + spawnAccumulator;
        float a = start;
        int spawned = 0;
        while (a >= interval && spawned < MaxSpawnsPerUpdate)
        {
            SpawnParticle(transform->position, transform->size, transform->rotation, parentVelocity, dt, a - start);
            a -= interval;
            ++spawned;
        }
        // What the cap held back is dropped, not owed to the next frame.
        spawnAccumulator = std::isfinite(a) ? std::fmod(a, interval) : 0.0f;
    }
    lastPosition = transform->position;
    hasLastPosition = true;
}

void ParticleEmitter::SpawnParticle(Vec2f position, Vec2f size, float rotation, Vec2f parentVelocity, float dt,
                                    float timeOffset)
{
    if (!isEnabled)
        return;
    if (!alwaysEmit && currentCamera != nullptr)
    {
        const float reach = static_cast<float>(std::max(screenWidth, screenHeight)) * currentCamera->zoomMax * 0.5f +
                            std::max(size.x, size.y) + EmitMargin;
        if ((position - currentCamera->position).LengthSquared() > reach * reach)
            return;
    }
    if (!hasLastPosition)
    {
        hasLastPosition = true;
        lastPosition = position - parentVelocity * dt;
    }
    // With no time passing (a paused frame or a burst) there is no path to spread along.
    const float alongPath = dt > 0.0f ? timeOffset / dt : 0.0f;
    const Vec2f base = position + (position - lastPosition) * alongPath;
    const float k = affectedByParentSize ? size.x : 1.0f;

    float heading = (affectedByParentRotation ? rotation : 0.0f) + angleDeg;
    if (angularVariation != 0.0f)
        heading += RandomFloat(-1.0f, 1.0f) * angularVariation;

    Vec2f spawnAt = TurnClockwise(offsetPos, heading) + base;
    if (rangeBox.x != 0.0f)
        spawnAt.x += RandomFloat(-1.0f, 1.0f) * rangeBox.x;
    if (rangeBox.y != 0.0f)
        spawnAt.y += RandomFloat(-1.0f, 1.0f) * rangeBox.y;
    if (rangeRadius != 0.0f)
    {
        const float u = RandomFloat(0.0f, 1.0f);
        const float phi = RandomFloat(0.0f, 1.0f) * TwoPi;
        spawnAt += Vec2f(std::cos(phi), std::sin(phi)) * (std::sqrt(u) * rangeRadius);
    }

    Vec2f v = velocity;
    if (velocityRangeBox.x != 0.0f)
        v.x += RandomFloat(-1.0f, 1.0f) * velocityRangeBox.x;
    if (velocityRangeBox.y != 0.0f)
        v.y += RandomFloat(-1.0f, 1.0f) * velocityRangeBox.y;
    if (velocityVariation != 0.0f && TurnsSomething(velocityVariation))
        v = TurnClockwise(v, RandomFloat(-1.0f, 1.0f) * velocityVariation);
    v = TurnClockwise(v, heading);
    if (affectedByParentVelocity)
        v += parentVelocity;

    ParticleInstance particle;
    particle.position = spawnAt;
    particle.velocity = v;
    particle.colorBegin = colorBegin;
    particle.colorEnd = colorEnd;
    particle.rotation = heading + (doesRandomRotation ? RandomFloat(-1.0f, 1.0f) * std::numbers::pi_v<float> : 0.0f);
    particle.rotationSpeed = rotationSpeed;
    if (rotationSpeedVariation != 0.0f && TurnsSomething(rotationSpeedVariation))
        particle.rotationSpeed += RandomFloat(-1.0f, 1.0f) * rotationSpeedVariation;
    const float both = RandomFloat(0.0f, 1.0f) * bothSizeVariation;
    particle.sizeBegin = std::max(0.0f, sizeBegin * k + both + RandomFloat(0.0f, 1.0f) * beginSizeVariation);
    particle.sizeEnd = std::max(0.0f, sizeEnd * k + both + RandomFloat(0.0f, 1.0f) * endSizeVariation * k);
    particle.spawnTime = particleTime + timeOffset;
    particle.lifeTime = lifeTime;
    ParticleManager& particles = ParticleManager::Get();
    particles.WriteImage(texture, particle);
    particles.Add(zIndex, particle);
}
