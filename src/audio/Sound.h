#pragma once

#include "audio/ChannelHandle.h"
#include "audio/SoundData.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

#include <cstdint>

// A sound its owner can play, one channel at a time, over shared sound data. It is a plain
// value: copies made with their owner share the channel, and a channel that has ended or was
// stopped leaves a stale handle that every operation passes over.
struct Sound
{
    SoundData* data = nullptr;
    bool playedLatch = false;  // set by a play-once; the owner clears it
    bool active = false;       // playing: set by Play, cleared by Stop and by pausing
    float volume = 0.0f;       // last volume applied
    float pitch = 0.0f;        // last pitch applied
    float pan = 0.0f;          // last pan applied
    std::int32_t priority = 0; // 0 most important, 256 least
    ChannelHandle channel;     // the channel of the last Play

    // Stops the current channel and plays the data from its start on a new one, at the data's
    // volume cap until the owner sets a volume.
    void Play();
    // Plays unless the latch is set, then sets it; a sound that does not loop plays through
    // once even when its loop points were set.
    void PlayOnce();
    void Stop();
    // For an owner that goes away: a looping or paused channel is stopped, since nothing
    // would ever end it; a one-shot plays out and is reclaimed when it ends.
    void Release();
    void SetPaused(bool paused);
    // From now on every channel of the data loops between 10 % and 90 % of its length, so a
    // looping engine noise skips its attack and its tail.
    void SetLoopPoints();
    // Moves the volume toward target (clamped into [0, 1]) by the fraction dt / fadeTime of the
    // distance left, never past it; fadeTime <= 0 jumps there. With a channel, the result is
    // capped by the data's maxVolume.
    void FadeVolume(float dt, float target, float fadeTime);
    // While active: pans and attenuates by where the source is seen from the current camera,
    // silent from maxDistance on.
    void UpdateSpatial(Vec2f worldPosition, float maxDistance);
    void SetPitch(float newPitch);
};

// A sound reference in component files: a bare path string, or {"filepath", "groupName",
// "stream", "looping", "maxVolume"} with an optional unwritten "priority".
void to_json(Json& j, const Sound& sound);
void from_json(const Json& j, Sound& sound);
