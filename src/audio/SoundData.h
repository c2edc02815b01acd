#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The mix bus a sound plays through. Ungrouped sounds go straight to the master output and
// are not touched by the volume options.
enum class SoundGroup
{
    Music,
    Sfx,
    Notifications,
    None,
};

// One sound file as the audio library holds it, shared by every Sound that plays it.
// The first request for a path fixes its group, streaming, looping and volume cap.
struct SoundData
{
    std::string filepath;  // as requested, relative to the game folder; the library key
    std::string groupName; // "MusicGroup", "SfxGroup" or "NotificationsGroup"
    bool stream = true;
    bool looping = false;
    float maxVolume = 1.0f; // clamped into [0, 1]

    SoundGroup group = SoundGroup::None;

    // Whether the file has been opened (or decoded) yet: it happens once the audio engine
    // runs. `playable` says whether that worked; a file that could not be read stays silent.
    bool prepared = false;
    bool playable = false;

    // A sound that is not streamed is decoded once into these interleaved frames and every
    // channel plays from them.
    std::vector<float> samples;
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;

    // Length in frames at the file's own rate; measured for a stream only when first needed.
    std::optional<std::uint64_t> lengthInFrames;

    // Set by SetLoopPoints: from then on every channel of this sound loops between these
    // frames instead of over the whole file.
    bool loopsBetweenPoints = false;
    std::uint64_t loopBegin = 0;
    std::uint64_t loopEnd = 0;

    // Whether a new channel of this sound loops.
    bool LoopsOnPlay() const { return looping || loopsBetweenPoints; }
};
