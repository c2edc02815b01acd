/*
 * Converts texture references to and from JSON, handing every path it reads to GetTexture, so
 * loading and sharing stay with the cache.
 */
#include "graphics/TextureJson.h"

#include "graphics/TextureCache.h"

Json TextureToJson(const Texture* texture)
{
    Json j = Json::object();
    // A null texture is written with an empty filename, which TextureFromJson skips, so reading it
    // back keeps the current texture rather than clearing it.
    j["filename"] = texture != nullptr ? texture->filename : "";
    j["cols"] = texture != nullptr ? texture->cols : 1;
    j["rows"] = texture != nullptr ? texture->rows : 1;
    j["pixelArt"] = texture != nullptr ? texture->pixelArt : true;
    return j;
}

Texture* TextureFromJson(const Json& j, Texture* current)
{
    if (j.is_string())
        return GetTexture(j.get<std::string>(), 1, 1, true);
    if (!j.is_object())
        return current;
    const auto filename = j.find("filename");
    if (filename == j.end() || !filename->is_string() || filename->get<std::string>().empty())
        return current;
    return GetTexture(filename->get<std::string>(), j.value("cols", 1), j.value("rows", 1), j.value("pixelArt", true));
}

void ReadTextureIfPresent(const Json& j, const char* key, Texture*& texture)
{
    if (const auto it = j.find(key); it != j.end())
        texture = TextureFromJson(*it, texture);
}
