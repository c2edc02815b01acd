#pragma once

#include "graphics/Texture.h"

#include <imgui.h>

#include <cstdint>
#include <string>

// The UI library's handle of a texture: its GL name, loaded on first use.
inline ImTextureID UiTextureId(const Texture& texture)
{
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(BoundName(texture)));
}

// The picture at a path as a UI handle, or null when it cannot be loaded (the loader has
// already said why).
const Texture* UiPicture(const std::string& path);

// Draws a picture of that size; a picture that cannot be loaded leaves the space empty so
// the layout around it stays.
void UiImageOrSpace(const std::string& path, ImVec2 size);
