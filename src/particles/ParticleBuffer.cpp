/*
 * Pairs a particle list with its GPU buffer, reserving both up front.
 */
#include "particles/ParticleBuffer.h"

#include <algorithm>

ParticleBuffer::ParticleBuffer(const Mesh& quad)
    : gpu(quad, sizeof(ParticleInstance), DescribeParticleInstanceAttributes)
{
    gpu.Reserve(InitialCapacity);
    instances.reserve(InitialCapacity);
}

void ParticleBuffer::RemoveExpired(float now)
{
    // A particle with spawnTime 2 and lifeTime 1 goes once now reaches 3.
    std::erase_if(instances, [now](const ParticleInstance& p) { return now >= p.spawnTime + p.lifeTime; });
}
