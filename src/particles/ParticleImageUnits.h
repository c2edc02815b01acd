#pragma once

#include "graphics/TextureUnits.h"

#include <cstdint>

struct Texture;

// Without bindless textures a particle names its image by texture unit, written once at
// spawn. An image takes a unit the first time a particle shows it and keeps it until the
// particles are cleared (every scene switch), so each particle's unit stays right for its
// whole life and every buffer still draws in one call.
class ParticleImageUnits
{
public:
    // The image's unit; NoTextureUnit without an image, TextureUnitsFull when every unit
    // already holds another image.
    std::uint32_t UnitFor(const Texture* texture);
    // Binds every image to its unit for a draw.
    void Bind() const;
    void Clear();

    std::uint32_t Used() const { return used; }

private:
    const Texture* images[InstanceTextureUnits] = {};
    std::uint32_t used = 0;
};
