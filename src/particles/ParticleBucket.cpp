/*
 * Turns the ring of particle buffers and grows it under load.
 */
#include "particles/ParticleBucket.h"

ParticleBucket::ParticleBucket(const Mesh& quad) : quad(quad)
{
    buffers.push_back(std::make_unique<ParticleBuffer>(quad));
}

void ParticleBucket::Advance()
{
    ++cursor;
    if (cursor == buffers.size() && buffers.size() < MaxBuffers && ParticleCount() / buffers.size() >= CrowdedAverage)
        buffers.push_back(std::make_unique<ParticleBuffer>(quad));
    // After growth the cursor already indexes the new buffer, so this leaves it current; without
    // growth it wraps to 0.
    cursor %= buffers.size();
}

std::size_t ParticleBucket::ParticleCount() const
{
    std::size_t total = 0;
    for (const auto& buffer : buffers)
        total += buffer->instances.size();
    return total;
}
