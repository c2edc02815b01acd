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
