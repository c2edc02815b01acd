#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// A named run of sprite-sheet frames.
struct AnimationClip
{
    std::string name;
    std::int32_t startFrame = 0;
    std::int32_t frameCount = 0;
    float frameDuration = 0.0f; // seconds
    bool isLooping = false;
};

// Clips kept with an entity for the tools and archetype files; frames are chosen by
// setting a sprite's frame directly.
class Animation : public ComponentBase<Animation>
{
public:
    std::vector<AnimationClip> animationList;
};

void to_json(Json& j, const AnimationClip& clip);
void from_json(const Json& j, AnimationClip& clip);
void to_json(Json& j, const Animation& animation);
void from_json(const Json& j, Animation& animation);
