/*
 * Draws an image in its own framed window and fades its opacity over time. StartFade begins a fade
 * at once or leaves a timer to begin it; Update then moves alpha along until the duration is used
 * up, and Draw hands alpha to the picture as its tint. The timer's id is kept while a start is
 * pending, so that Release or a newer fade can stop it.
 */
#include "ui/UiImage.h"

#include "ecs/Entity.h"
#include "engine/timer/TimerSystem.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "ui/UiTexture.h"
#include "ui/UiWindow.h"

#include <algorithm>
#include <cstdint>

constexpr auto UiImageFields =
    std::tuple_cat(UiFields, std::tuple{UiAnchorField, Field("imageFilepath", &UiImage::imageFilepath),
                                        Field("style", &UiImage::style)});

QUILLANE_JSON_FROM_FIELDS(UiImage, UiImageFields)

void UiImage::Update(Entity&, float dt)
{
    if (fading)
    {
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives 1 + (0 - 1) * 0.5 / 2 = 0.75.
        elapsed += dt;
        // A fade of no length is over at once, without dividing by it.
        if (duration <= elapsed)
        {
            fading = false;
            fadeDone = true;
            alpha = fadeTo;
        }
        else
            alpha = fadeFrom + (fadeTo - fadeFrom) * elapsed / duration;
    }
    // The ends of a fade are stored as given, so the value can leave the range: from 0 to 2, it is
    // held at 1 from halfway on.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void UiImage::Draw(Entity&)
{
    if (imguiName.empty() || hidden)
        return;
    PlaceElementWindow(*this);
    ImGui::PushStyleColor(ImGuiCol_WindowBg,
                          ImVec4(style.fillColor.r, style.fillColor.g, style.fillColor.b, style.fillColor.a));
    ImGui::PushStyleColor(ImGuiCol_Border,
                          ImVec4(style.borderColor.r, style.borderColor.g, style.borderColor.b, style.borderColor.a));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, style.borderCornerRadius);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, style.borderStroke);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2.0f, 2.0f));
    BeginElementWindow(imguiName, ImGuiWindowFlags_NoInputs);
    // The padding pushed above is the frame's; the picture itself starts at the anchor point.
    const Vec2f at = AnchorPoint(*this);
    ImGui::SetCursorScreenPos(ImVec2(at.x, at.y));
    const Texture* texture = GetTexture(imageFilepath, 1, 1, true);
    const auto id = UiTextureId(*texture);
    // Alpha fades the picture alone; the window's fill and border keep the opacity of their style.
    ImGui::Image(id, ImVec2(size.x, size.y), ImVec2(0.0f, 0.0f), ImVec2(1.0f, 1.0f), ImVec4(1.0f, 1.0f, 1.0f, alpha),
                 ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    ImGui::End();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}

void UiImage::Release()
{
    if (fadeTimerId != 0)
        TimerSystem::Get().StopTimer(fadeTimerId);
    fadeTimerId = 0;
}

void UiImage::StartFade(Entity& owner, float from, float to, float fadeDuration, float delay)
{
    // Set before any delay too, so an image at rest that is to fade in from 0 does not wait at its
    // old opacity.
    alpha = std::clamp(from, 0.0f, 1.0f);
    // Without this a start still pending would fire later and replace the new fade with the old
    // one.
    Release();
    const auto begin = [from, to, fadeDuration](UiImage& image)
    {
        image.alpha = std::clamp(from, 0.0f, 1.0f);
        image.fadeFrom = from;
        image.fadeTo = to;
        image.duration = fadeDuration;
        image.elapsed = 0.0f;
        image.fading = true;
        image.fadeDone = false;
    };
    if (delay <= 0.0f)
    {
        begin(*this);
        return;
    }
    // The component may move within its entity before the timer runs out; the entity does
    // not, so the callback finds the image through it.
    Entity* entity = &owner;
    TimerSystem& timers = TimerSystem::Get();
    // The callback holds a bare pointer to the entity, so Release has to be called before the
    // entity goes away. An image component that has been removed is simply skipped.
    fadeTimerId = timers.CreateTimer(delay,
                                     [entity, begin]
                                     {
                                         if (UiImage* image = entity->GetComponent<UiImage>())
                                         {
                                             // The timer has fired, so its id is dropped and
                                             // Release has nothing left to stop.
                                             image->fadeTimerId = 0;
                                             begin(*image);
                                         }
                                     });
    timers.StartTimer(fadeTimerId);
}
