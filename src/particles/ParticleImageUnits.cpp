/*
 * Hands out texture units to images, first come, first served, keeping the filled slots at the
 * front of the array.
 */
#include "particles/ParticleImageUnits.h"

#include "graphics/GL.h"
#include "graphics/Texture.h"

#include <algorithm>

std::uint32_t ParticleImageUnits::UnitFor(const Texture* texture)
{
    if (texture == nullptr)
        return NoTextureUnit;
    // When nothing matches, find returns its end pointer, so unit equals used.
    const auto unit = static_cast<std::uint32_t>(std::find(images, images + used, texture) - images);
    if (unit < used)
        return unit;
    if (used == InstanceTextureUnits)
        return TextureUnitsFull;
    images[used] = texture;
    return used++;
}

void ParticleImageUnits::Bind() const
{
    for (std::uint32_t unit = 0; unit < used; ++unit)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, BoundName(*images[unit]));
    }
    // Later glBindTexture calls act on the active unit, so unit 0 is selected again.
    glActiveTexture(GL_TEXTURE0);
}

void ParticleImageUnits::Clear()
{
    std::fill(images, images + used, nullptr);
    used = 0;
}
