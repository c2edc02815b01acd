/*
 * Ties animation clips, and the component that lists them, to their JSON keys with one field table
 * per type; a member without an entry stays out of the JSON.
 */
#include "graphics/Animation.h"

#include "engine/JsonFields.h"

constexpr auto AnimationClipFields =
    std::tuple{Field("name", &AnimationClip::name), Field("startFrame", &AnimationClip::startFrame),
               Field("frameCount", &AnimationClip::frameCount), Field("frameDuration", &AnimationClip::frameDuration),
               Field("isLooping", &AnimationClip::isLooping)};

QUILLANE_JSON_FROM_FIELDS(AnimationClip, AnimationClipFields)

constexpr auto AnimationFields = std::tuple{Field("animationList", &Animation::animationList)};

QUILLANE_JSON_FROM_FIELDS(Animation, AnimationFields)
