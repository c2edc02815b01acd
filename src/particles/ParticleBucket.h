#pragma once

#include "particles/ParticleBuffer.h"

#include <memory>
#include <vector>

// The particles of one z level: a ring of buffers of which one is current each frame. New
// particles go to the current buffer, which is compacted and uploaded that frame, so each
// buffer pays for compaction and upload only once per turn of the ring.
struct ParticleBucket
{
    // A bucket grows a buffer when its buffers average this many particles...
    static constexpr std::size_t CrowdedAverage = 20000;
    // ...up to this many buffers.
    static constexpr std::size_t MaxBuffers = 59;

    explicit ParticleBucket(const Mesh& quad);

    ParticleBuffer& Current() { return *buffers[cursor]; }
    // Moves the ring on by one, adding a buffer at the end of a turn when crowded.
    void Advance();
    std::size_t ParticleCount() const;

    const Mesh& quad;
    std::size_t cursor = 0;
    std::vector<std::unique_ptr<ParticleBuffer>> buffers;
};
