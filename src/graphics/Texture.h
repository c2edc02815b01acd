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

// An instance names its image by the bindless handle in two words, low word first. Without
// a texture, or without bindless support (the handle is then 0), the words stay as they are.
inline void WriteBindlessHandle(const Texture* texture, std::uint32_t (&words)[2])
{
    if (texture == nullptr)
        return;
    words[0] = static_cast<std::uint32_t>(texture->bindlessHandle);
    words[1] = static_cast<std::uint32_t>(texture->bindlessHandle >> 32);
}
