/*
 * Keeps one Texture per normalised path and puts off the costly part: a request reads just the
 * image's header and names the GL texture, while decoding and uploading wait for BoundName. A
 * change of GL context sends a texture through naming and upload again, from its file. An
 * unreadable image falls back to the error image, then to a small built-in pattern. The map and
 * the textures' mutable fields are shared without a lock.
 */
#include "graphics/TextureCache.h"

#include "engine/Trace.h"
#include "graphics/GL.h"
#include "graphics/GlContext.h"
#include "graphics/WindowState.h"

#include <png.h>
#include <stb_image.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace
{
// The map owns each Texture through a pointer, so the addresses GetTexture hands out stay valid
// when the map rehashes; no entry is erased here.
std::unordered_map<std::string, std::unique_ptr<Texture>>& TextureCacheMap()
{
    static std::unordered_map<std::string, std::unique_ptr<Texture>> cache;
    return cache;
}

// Shown when even the error image is unreadable: magenta and black, impossible to miss.
constexpr std::array<unsigned char, 16> PlaceholderPixels = {
    255, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255,
};

// The header alone says whether the file is an image, without decoding the pixels.
bool LooksLikeImage(const std::string& path)
{
    int width = 0, height = 0, channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) != 0;
}

void Upload(const Texture& texture)
{
    DecodedPixels image;
    if (texture.showsErrorImage || !DecodeImageFile(texture.filename, image))
    {
        // A header that promised an image over pixels that do not decode is reported here.
        if (!texture.showsErrorImage)
            Trace("  [Error] Filepath - %s is not a valid texture", texture.filename.c_str());
        // The result can be ignored: a failure leaves pixels null, and the 2 × 2 placeholder is
        // uploaded instead.
        DecodeImageFile(ErrorTexturePath, image);
    }
    const unsigned char* pixels = image.pixels != nullptr ? image.pixels : PlaceholderPixels.data();
    const int width = image.pixels != nullptr ? image.width : 2;
    const int height = image.pixels != nullptr ? image.height : 2;

    GLint previous = 0;
    // An upload can happen in the middle of a draw, so the caller's 2D binding on the active unit
    // is put back afterwards.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture.glTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint filter = texture.pixelArt ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    if (bindlessSupported)
    {
        // Filter, wrapping and storage must be set before this: once a handle exists, GL refuses
        // changes to them.
        texture.bindlessHandle = glGetTextureHandleARB(texture.glTexture);
        glMakeTextureHandleResidentARB(texture.bindlessHandle);
    }
    texture.uploaded = true;
    texture.uploadedBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
}

void DecodedPixels::Free()
{
    if (fromStb)
        stbi_image_free(pixels);
    else
        std::free(pixels);
    pixels = nullptr;
    width = height = 0;
    fromStb = false;
}

bool DecodeImageFile(const std::string& path, DecodedPixels& image)
{
    // A reused object may still hold the pixels of an earlier decode, which would leak when
    // overwritten.
    image.Free();
    // A PNG is read row by row straight into the pixels: the other decoder inflates the
    // whole file beside them first, which for a 2048 × 2048 star field doubles the memory
    // the start-up peaks at.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) != 0)
    {
        // Set before the size is taken, as PNG_IMAGE_SIZE counts from the format: 100 × 50 in RGBA
        // needs 20,000 bytes.
        png.format = PNG_FORMAT_RGBA;
        const std::size_t bytes = PNG_IMAGE_SIZE(png);
        auto* pixels = static_cast<unsigned char*>(std::malloc(bytes));
        if (pixels != nullptr && png_image_finish_read(&png, nullptr, pixels, 0, nullptr) != 0)
        {
            image.pixels = pixels;
            image.width = static_cast<int>(png.width);
            image.height = static_cast<int>(png.height);
            return true;
        }
        // Reached when the allocation or the decode fails; the other decoder then gets its try at
        // the same file.
        std::free(pixels);
        png_image_free(&png);
    }
    int channels = 0;
    image.pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    image.fromStb = true;
    return image.pixels != nullptr;
}

std::uint32_t BoundName(const Texture& texture)
{
    if (!GlReady())
        return 0;
    // A name from another context means nothing in this one, so a new one is made, and clearing
    // uploaded forces the upload below.
    if (texture.nameContext != CurrentGlContext())
    {
        glGenTextures(1, &texture.glTexture);
        texture.nameContext = CurrentGlContext();
        texture.bindlessHandle = 0;
        texture.uploaded = false;
    }
    if (!texture.uploaded)
        Upload(texture);
    return texture.glTexture;
}

void WriteBindlessHandle(const Texture* texture, std::uint32_t (&words)[2])
{
    if (texture == nullptr)
        return;
    // Called for its upload, which makes the handle; 0x0000000100000002 then splits into the words
    // 2 and 1.
    BoundName(*texture);
    words[0] = static_cast<std::uint32_t>(texture->bindlessHandle);
    words[1] = static_cast<std::uint32_t>(texture->bindlessHandle >> 32);
}

std::string NormaliseTexturePath(std::string_view path)
{
    std::string normalised(path);
    for (char& c : normalised)
        if (c == '\\')
            c = '/';
    // "C:/Game/Assets/a.png" is cut to "Assets/a.png"; a path without the folder stays whole.
    if (normalised.size() >= 7)
        if (const auto assets = normalised.find("Assets/"); assets != std::string::npos)
            normalised.erase(0, assets);
    return normalised;
}

Texture* GetTexture(std::string_view path, int cols, int rows, bool pixelArt)
{
    std::string key = NormaliseTexturePath(path);
    auto& cache = TextureCacheMap();
    // A hit ignores cols, rows and pixelArt: asking for 4 × 4 after 1 × 1 returns the 1 × 1
    // layout.
    if (auto it = cache.find(key); it != cache.end())
        return it->second.get();

    auto texture = std::make_unique<Texture>();
    texture->filename = key;
    texture->cols = cols;
    texture->rows = rows;
    texture->pixelArt = pixelArt;
    if (GlReady()) // a headless engine only needs the texture's layout
        glGenTextures(1, &texture->glTexture);
    texture->nameContext = CurrentGlContext();
    Trace("[Loading] Filepath > %s", texture->filename.c_str());
    if (!LooksLikeImage(texture->filename))
    {
        Trace("  [Error] Filepath - %s is not a valid texture", texture->filename.c_str());
        texture->showsErrorImage = true;
    }
    // Taken before the move, which leaves texture null.
    Texture* shared = texture.get();
    cache.emplace(std::move(key), std::move(texture));
    return shared;
}

std::size_t UploadedTextureBytes()
{
    std::size_t bytes = 0;
    for (const auto& [path, texture] : TextureCacheMap())
        if (texture->uploaded && texture->nameContext == CurrentGlContext())
            bytes += texture->uploadedBytes;
    return bytes;
}
