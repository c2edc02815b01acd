#pragma once

#include "engine/Vec2.h"

#include <cstddef>
#include <cstdint>

// One instance of the InstancedTexture program (ship tiles): 20 bytes.
struct SpriteInstance
{
    Vec2f position;         // location 3
    float scale = 1.0f;     // location 5
    float rotation = 0;     // location 6, radians
    std::int32_t frame = 0; // location 7, integer attribute
};
static_assert(sizeof(SpriteInstance) == 20);
static_assert(offsetof(SpriteInstance, scale) == 8);
static_assert(offsetof(SpriteInstance, rotation) == 12);
static_assert(offsetof(SpriteInstance, frame) == 16);

// Describes SpriteInstance's attributes for the vertex array bound now, reading from the
// instance buffer bound to GL_ARRAY_BUFFER.
void DescribeSpriteInstanceAttributes();
