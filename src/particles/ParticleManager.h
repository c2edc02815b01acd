#pragma once

#include "engine/ISystem.h"
#include "particles/ParticleBucket.h"
#include "particles/ParticleImageUnits.h"

#include <map>

struct Mesh;
struct ParticleInstance;
struct Texture;

// Owns the particle clock, the shared quad and one bucket of buffers per z level. Each
// bucket is drawn by a "ParticleManager" entity at that zLevel, so particles interleave
// with the other entities in draw order.
class ParticleManager : public ISystem
{
public:
    static ParticleManager& Get();

    void Init() override;
    // Advances the clock by the gameplay time (so particles freeze while paused) and turns
    // every bucket's ring.
    void Update(float dt) override;

    // Adds a particle to the current buffer of its z level, making the bucket (and its
    // drawing entity) on the first particle of a level.
    void Add(float zIndex, const ParticleInstance& particle);
    // Compacts and uploads the current buffer of a z level, then draws all its buffers.
    void DrawBucket(float zIndex);
    void Clear();

    // Names the particle's image in its record: the bindless handle, or without bindless
    // textures the image's texture unit.
    void WriteImage(const Texture* texture, ParticleInstance& particle);

    const std::map<float, ParticleBucket>& Buckets() const { return buckets; }

private:
    ParticleManager() = default;
    ParticleBucket& BucketFor(float zIndex);

    const Mesh* quad = nullptr;
    std::map<float, ParticleBucket> buckets;
    ParticleImageUnits imageUnits;
};

// Seconds of gameplay time that particles age by; it stands still while paused.
extern float particleTime;

// Removes every particle at once and restarts the particle clock; every scene switch
// calls it so nothing of the old scene survives.
void ClearParticles();
