#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A GL texture with its sprite-sheet layout. One per normalised path, owned by the
// texture cache and shared by every user for the whole run.
//
// The GL name exists from the first request; the pixels are decoded and uploaded the first
// time the texture is drawn (BoundName, or WriteBindlessHandle), so starting the game does not
// decode every picture that some archetype names.
struct Texture
{
    std::string filename; // the normalised path, also the cache key
    std::int32_t cols = 1;
    std::int32_t rows = 1;
    bool pixelArt = true; // nearest filtering when true, linear otherwise

    mutable std::uint32_t glTexture = 0;      // named at the first request (in each GL context)
    mutable unsigned nameContext = 0;         // the GL context glTexture was made in
    mutable std::uint64_t bindlessHandle = 0; // resident handle once uploaded; 0 without bindless support
    mutable bool uploaded = false;
    mutable std::size_t uploadedBytes = 0; // the pixels of the last upload
    bool showsErrorImage = false;          // the file is not an image: the error image stands in
};

// Uploads the pixels on first use; then the GL name, ready to bind.
std::uint32_t BoundName(const Texture& texture);

// An instance names its image by the bindless handle in two words, low word first. Without
// a texture, or without bindless support (the handle is then 0), the words stay as they are.
void WriteBindlessHandle(const Texture* texture, std::uint32_t (&words)[2]);
