#pragma once

#include "audio/SoundData.h"
#include "engine/Json.h"

#include <cstdint>

// A sound its owner can play, one channel at a time, over shared sound data.
struct Sound
{
    SoundData* data = nullptr;
    bool playedLatch = false; // set by a play-once; the owner clears it
    bool active = false;
    float volume = 0.0f;
    float pitch = 0.0f;
    float pan = 0.0f;
    std::int32_t priority = 0; // 0 most important, 256 least
};

// A sound reference in component files: a bare path string, or {"filepath", "groupName",
// "stream", "looping", "maxVolume"} with an optional unwritten "priority".
void to_json(Json& j, const Sound& sound);
void from_json(const Json& j, Sound& sound);
