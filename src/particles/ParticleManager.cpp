/*
 * Runs the particle pool from spawn to screen. Update moves the clock and turns each ring,
 * WriteImage and Add fill the current buffers, and DrawBucket expires, uploads and draws one level
 * when a ParticleController asks. Init must run before the first bucket is made, because buckets
 * take the quad by reference. Added particles need a DrawBucket before the next Update, or their
 * buffer is not uploaded until the ring returns to it.
 */
#include "particles/ParticleManager.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "graphics/GL.h"
#include "graphics/Mesh.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/WindowState.h"

#include <memory>

float particleTime = 0.0f;

namespace
{
// The drawing entities update before everything else; they only draw.
constexpr float DrawerUpdateLevel = -10000000.0f;

void EnsureDrawingEntity(float zIndex)
{
    // An entity already at this level is reused, since a second one would draw the same bucket
    // twice.
    for (Entity* entity : EntityManager::Get().FindEntities("ParticleManager"))
        if (entity->zLevel == zIndex)
            return;
    auto drawer = std::make_unique<Entity>();
    drawer->name = "ParticleManager";
    drawer->zLevel = zIndex;
    drawer->updateLevel = DrawerUpdateLevel;
    drawer->components.emplace_back(std::in_place_index<ComponentIndex<ParticleController>>);
    EntityManager::Get().AddEntity(std::move(drawer));
}
}

ParticleManager& ParticleManager::Get()
{
    static ParticleManager instance;
    return instance;
}

void ParticleManager::Init()
{
    quad = GetQuadMesh({0.5f, 0.5f}, {1.0f, 1.0f});
}

void ParticleManager::Update(float dt)
{
    particleTime += dt;
    for (auto& [zIndex, bucket] : buckets)
        bucket.Advance();
}

ParticleBucket& ParticleManager::BucketFor(float zIndex)
{
    if (const auto it = buckets.find(zIndex); it != buckets.end())
        return it->second;
    EnsureDrawingEntity(zIndex);
    return buckets.try_emplace(zIndex, *quad).first->second;
}

void ParticleManager::Add(float zIndex, const ParticleInstance& particle)
{
    BucketFor(zIndex).Current().instances.push_back(particle);
}

void ParticleManager::DrawBucket(float zIndex)
{
    auto it = buckets.find(zIndex);
    // A drawing entity can outlive its bucket, for instance after Clear, so an empty one is made
    // here.
    if (it == buckets.end())
        it = buckets.try_emplace(zIndex, *quad).first;
    ParticleBucket& bucket = it->second;
    ParticleBuffer& current = bucket.Current();
    current.RemoveExpired(particleTime);

    glUseProgram(shaders.particle);
    SetUniform(shaders.particle, "time", particleTime);
    if (!bindlessSupported)
        imageUnits.Bind();
    for (const auto& buffer : bucket.buffers)
    {
        // Only the current buffer was compacted, so only it needs uploading. The others redraw
        // their last upload, expired particles included, until their turn comes.
        if (buffer.get() == &current)
            buffer->gpu.Upload(buffer->instances.data(), buffer->instances.size());
        if (!buffer->instances.empty())
            buffer->gpu.Draw();
    }
    glUseProgram(0);
}

void ParticleManager::Clear()
{
    buckets.clear();
    // Units may be handed out afresh only once no particle still names one, so they are cleared
    // together with the buckets.
    imageUnits.Clear();
    particleTime = 0.0f;
}

void ParticleManager::WriteImage(const Texture* texture, ParticleInstance& particle)
{
    if (bindlessSupported)
        WriteBindlessHandle(texture, particle.textureHandle);
    else
        particle.textureHandle[0] = imageUnits.UnitFor(texture);
}

void ClearParticles()
{
    ParticleManager::Get().Clear();
}
