#pragma once

#include <cstdint>
#include <string>

// A GL texture with its sprite-sheet layout. One per normalised path, owned by the
// texture cache and shared by every user for the whole run.
struct Texture
{
    std::uint64_t bindlessHandle = 0; // resident handle; 0 without bindless support
    std::uint32_t glTexture = 0;
    std::string filename; // the normalised path, also the cache key
    std::int32_t cols = 1;
    std::int32_t rows = 1;
    bool pixelArt = true; // nearest filtering when true, linear otherwise
};
