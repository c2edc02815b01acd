#pragma once

#include "graphics/InstanceBuffer.h"
#include "graphics/ParticleInstance.h"

#include <vector>

struct Mesh;

// One ring slot of a particle bucket: the particles on the CPU, exactly as last uploaded
// to its GPU buffer (or about to be, when it is the bucket's current buffer).
struct ParticleBuffer
{
    static constexpr std::size_t InitialCapacity = 1024;

    explicit ParticleBuffer(const Mesh& quad);

    // Drops every particle that has lived its life by this clock, keeping the order of
    // the rest.
    void RemoveExpired(float now);

    InstanceBuffer gpu;
    std::vector<ParticleInstance> instances;
};
