#pragma once

#include <string>

// One sound file as the audio library holds it, shared by every Sound that plays it.
// The first request for a path fixes its group, streaming, looping and volume cap.
struct SoundData
{
    std::string filepath; // as requested, relative to the game folder; the library key
    std::string groupName; // "MusicGroup", "SfxGroup" or "NotificationsGroup"
    bool stream = true;
    bool looping = false;
    float maxVolume = 1.0f; // clamped into [0, 1]
};
