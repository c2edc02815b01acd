#pragma once

#include "graphics/Texture.h"

#include <cstddef>
#include <string>
#include <string_view>

// The image every failed load falls back to.
inline constexpr const char* ErrorTexturePath = "Assets/Debug/errorNoTexture.png";

// Backslashes become slashes, and a path that reaches into the game's "Assets/" folder
// becomes relative to the game folder, so every spelling of a file shares one texture.
std::string NormaliseTexturePath(std::string_view path);

// The texture for the path, loaded on first request. Never null: an image that cannot be
// decoded shows the error image under its own key. The first request fixes the layout.
Texture* GetTexture(std::string_view path, int cols, int rows, bool pixelArt);

// An image file's pixels as RGBA, row 0 first; freed with it.
struct DecodedPixels
{
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;

    bool fromStb = false; // which decoder's free they need

    DecodedPixels() = default;
    DecodedPixels(const DecodedPixels&) = delete;
    DecodedPixels& operator=(const DecodedPixels&) = delete;
    ~DecodedPixels() { Free(); }
    void Free();
};

// Decodes the file into image; false, with no pixels, when it is not an image.
bool DecodeImageFile(const std::string& path, DecodedPixels& image);

// The pixels uploaded so far in this GL context, in bytes: what the cache keeps for the run.
// A software renderer holds them in the program's own heap.
std::size_t UploadedTextureBytes();
