#pragma once

#include "engine/Json.h"
#include "ui/ImageStyle.h"
#include "ui/Ui.h"

#include <cstdint>
#include <string>

// An image anchored on the screen, with an opacity that can fade over time.
class UiImage : public ComponentBase<UiImage, Ui>
{
public:
    std::string imageFilepath; // loaded as a single-frame pixel-art texture when drawn
    ImageStyle style;
    bool hidden = false;
    float alpha = 1.0f; // opacity, 0 to 1

    float fadeFrom = 1.0f;
    float fadeTo = 1.0f;
    float elapsed = 0.0f; // seconds into the fade
    float duration = 1.0f;
    bool fading = false;
    bool fadeDone = false;
    int fadeTimerId = 0; // a delayed fade's pending start timer; 0 for none

    // Advances the fade by the gameplay time.
    void Update(Entity& owner, float dt) override;
    void Draw(Entity& owner) override;
    // The image is going away: a pending delayed fade is cancelled.
    void Release();

    // Fades the opacity from one value to another over duration seconds, starting after
    // delay seconds (at once when delay is 0 or less). A new fade replaces a pending one.
    void StartFade(Entity& owner, float from, float to, float duration, float delay);
};

// {"imguiName", "size", "pos", "anchor", "imageFilepath", "style"}; the anchor is read as a
// name or as [x, y].
void to_json(Json& j, const UiImage& image);
void from_json(const Json& j, UiImage& image);
