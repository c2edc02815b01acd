#pragma once

#include "engine/Vec2.h"

#include <cstddef>
#include <cstdint>

// One instance of the Projectile program: SpriteInstance's fields, then the texture's
// bindless handle as two 32-bit words, low word first. 28 bytes.
struct ProjectileInstance
{
    Vec2f position;
    float scale = 1.0f;
    float rotation = 0;
    std::int32_t frame = 0;
    std::uint32_t textureHandle[2] = {0, 0}; // location 8, integer attribute
};
static_assert(sizeof(ProjectileInstance) == 28);
static_assert(offsetof(ProjectileInstance, frame) == 16);
static_assert(offsetof(ProjectileInstance, textureHandle) == 20);

void DescribeProjectileInstanceAttributes();
