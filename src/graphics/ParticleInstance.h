#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"

#include <cstddef>
#include <cstdint>

// One particle as the Particle program reads it, written once at spawn. Everything the
// particle does over its life (drift, spin, growth, fade) follows from these fields and
// the program's clock. 96 bytes.
struct ParticleInstance
{
    Vec2f position;                            // location 3
    Vec2f velocity;                            // location 4
    Color colorBegin;                          // location 5
    Color colorEnd;                            // location 6
    float sizeBegin = 0.0f;                    // location 7
    float sizeEnd = 0.0f;                      // location 8
    float rotation = 0.0f;                     // location 9, radians
    float rotationSpeed = 0.0f;                // location 10, radians per second
    float spawnTime = 0.0f;                    // location 11, on the particle clock
    float lifeTime = 0.0f;                     // location 12, seconds
    std::uint32_t textureHandle[2] = {0, 0};   // location 13, bindless handle, low word first
    float extra[4] = {0.0f, 0.0f, 1.0f, 1.0f}; // location 14: texture offset and scale
};
static_assert(sizeof(ParticleInstance) == 96);
static_assert(offsetof(ParticleInstance, sizeBegin) == 48);
static_assert(offsetof(ParticleInstance, spawnTime) == 64);
static_assert(offsetof(ParticleInstance, textureHandle) == 72);
static_assert(offsetof(ParticleInstance, extra) == 80);

void DescribeParticleInstanceAttributes();
