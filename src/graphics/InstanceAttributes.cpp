/*
 * Tells OpenGL how the per-instance structs are laid out in memory, one Describe function for each
 * kind of batch. InstanceBuffer calls these with its vertex array and instance buffer bound, and
 * both bindings are required, since each pointer call records the buffer bound at that moment.
 * Locations 0 to 2 belong to the mesh's vertices, so instance fields start at 3.
 */
#include "graphics/GL.h"
#include "graphics/ParticleInstance.h"
#include "graphics/ProjectileInstance.h"
#include "graphics/SpriteInstance.h"

namespace
{
// With a buffer bound, OpenGL reads the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

void FloatAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, Offset(offset));
    // A divisor of 1 advances the attribute once per instance; at the default of 0 it would
    // advance with each vertex.
    glVertexAttribDivisor(location, 1);
}

void IntegerAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribIPointer(location, components, type, stride, Offset(offset));
    glVertexAttribDivisor(location, 1);
}

template <typename Instance>
void DescribeSpriteFields()
{
    constexpr GLsizei stride = sizeof(Instance);
    FloatAttribute(3, 2, stride, offsetof(Instance, position));
    FloatAttribute(5, 1, stride, offsetof(Instance, scale));
    FloatAttribute(6, 1, stride, offsetof(Instance, rotation));
    IntegerAttribute(7, 1, GL_INT, stride, offsetof(Instance, frame));
}
}

void DescribeSpriteInstanceAttributes()
{
    DescribeSpriteFields<SpriteInstance>();
}

void DescribeProjectileInstanceAttributes()
{
    DescribeSpriteFields<ProjectileInstance>();
    // The handle is passed as two 32-bit halves, which the shader has to put together.
    IntegerAttribute(8, 2, GL_UNSIGNED_INT, sizeof(ProjectileInstance), offsetof(ProjectileInstance, textureHandle));
}

// Reuses the sprite location numbers for other fields: 5 is the scale there and colorBegin here. A
// particle buffer therefore needs a program written for this layout.
void DescribeParticleInstanceAttributes()
{
    constexpr GLsizei stride = sizeof(ParticleInstance);
    FloatAttribute(3, 2, stride, offsetof(ParticleInstance, position));
    FloatAttribute(4, 2, stride, offsetof(ParticleInstance, velocity));
    FloatAttribute(5, 4, stride, offsetof(ParticleInstance, colorBegin));
    FloatAttribute(6, 4, stride, offsetof(ParticleInstance, colorEnd));
    FloatAttribute(7, 1, stride, offsetof(ParticleInstance, sizeBegin));
    FloatAttribute(8, 1, stride, offsetof(ParticleInstance, sizeEnd));
    FloatAttribute(9, 1, stride, offsetof(ParticleInstance, rotation));
    FloatAttribute(10, 1, stride, offsetof(ParticleInstance, rotationSpeed));
    FloatAttribute(11, 1, stride, offsetof(ParticleInstance, spawnTime));
    FloatAttribute(12, 1, stride, offsetof(ParticleInstance, lifeTime));
    IntegerAttribute(13, 2, GL_UNSIGNED_INT, stride, offsetof(ParticleInstance, textureHandle));
    FloatAttribute(14, 4, stride, offsetof(ParticleInstance, extra));
}
