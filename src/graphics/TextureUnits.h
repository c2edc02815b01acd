#pragma once

#include <cstdint>

// Without bindless textures an instanced draw reads its images from this many texture
// units (the least OpenGL 3.3 promises), and each instance names its unit in the first
// word of its texture handle.
inline constexpr std::uint32_t InstanceTextureUnits = 16;
// The instance has no image: drawn in its plain colour.
inline constexpr std::uint32_t NoTextureUnit = 0xFFFFFFFFu;
// The instance's image found no unit free: drawn as a soft round glow in its colours.
inline constexpr std::uint32_t TextureUnitsFull = 0xFFFFFFFEu;

// Points the "images" sampler array of an instanced program at units 0..15.
void BindImageUnitsUniform(unsigned program);
