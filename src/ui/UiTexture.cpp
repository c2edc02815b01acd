/*
 * Fetches pictures from the texture cache and draws them with ImGui, reserving equal space when
 * one is unavailable.
 */
#include "ui/UiTexture.h"

#include "graphics/TextureCache.h"

const Texture* UiPicture(const std::string& path)
{
    return GetTexture(path, 1, 1, true);
}

void UiImageOrSpace(const std::string& path, ImVec2 size)
{
    if (const Texture* picture = UiPicture(path))
        ImGui::Image(UiTextureId(*picture), size);
    else
        ImGui::Dummy(size);
}
