#include "graphics/Animation.h"

void to_json(Json& j, const AnimationClip& clip)
{
    j = Json::object();
    j["name"] = clip.name;
    j["startFrame"] = clip.startFrame;
    j["frameCount"] = clip.frameCount;
    j["frameDuration"] = clip.frameDuration;
    j["isLooping"] = clip.isLooping;
}

void from_json(const Json& j, AnimationClip& clip)
{
    ReadIfPresent(j, "name", clip.name);
    ReadIfPresent(j, "startFrame", clip.startFrame);
    ReadIfPresent(j, "frameCount", clip.frameCount);
    ReadIfPresent(j, "frameDuration", clip.frameDuration);
    ReadIfPresent(j, "isLooping", clip.isLooping);
}

void to_json(Json& j, const Animation& animation)
{
    j = Json::object();
    j["animationList"] = animation.animationList;
}

void from_json(const Json& j, Animation& animation)
{
    ReadIfPresent(j, "animationList", animation.animationList);
}
