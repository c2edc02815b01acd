#pragma once

#include "engine/Json.h"

struct Texture;

// A texture reference as component files write it: {"filename", "cols", "rows",
// "pixelArt"}; no texture writes an empty filename.
Json TextureToJson(const Texture* texture);

// Reads a reference: a bare path string, or an object with a non-empty "filename".
// Anything else leaves the reference as it was, so the current one is returned.
Texture* TextureFromJson(const Json& j, Texture* current);

// Reads the reference under key when the key is present, with the rules above.
void ReadTextureIfPresent(const Json& j, const char* key, Texture*& texture);

// A texture reference field of a saved type's table (engine/JsonFields.h): written as
// {"filename", "cols", "rows", "pixelArt"}, read leniently as above.
template <typename Owner>
struct TextureField
{
    const char* key;
    Texture* Owner::*member;

    void Write(Json& j, const Owner& owner) const { j[key] = TextureToJson(owner.*member); }
    void Read(const Json& j, Owner& owner) const { ReadTextureIfPresent(j, key, owner.*member); }
};

template <typename Owner>
constexpr TextureField<Owner> TextureRef(const char* key, Texture* Owner::*member)
{
    return {key, member};
}
