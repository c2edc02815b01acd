/*
 * Converts animation clips and the component that holds them to and from JSON. Each type has one
 * table pairing a key with a member, used for writing and reading alike, so a member added to the
 * table is both saved and loaded.
 */
#include "graphics/Animation.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto AnimationClipFields =
    std::tuple{Field("name", &AnimationClip::name), Field("startFrame", &AnimationClip::startFrame),
               Field("frameCount", &AnimationClip::frameCount), Field("frameDuration", &AnimationClip::frameDuration),
               Field("isLooping", &AnimationClip::isLooping)};
}

void to_json(Json& j, const AnimationClip& clip)
{
    WriteFields(j, clip, AnimationClipFields);
}

void from_json(const Json& j, AnimationClip& clip)
{
    ReadFields(j, clip, AnimationClipFields);
}

namespace
{
constexpr auto AnimationFields = std::tuple{Field("animationList", &Animation::animationList)};
}

void to_json(Json& j, const Animation& animation)
{
    WriteFields(j, animation, AnimationFields);
}

void from_json(const Json& j, Animation& animation)
{
    ReadFields(j, animation, AnimationFields);
}
