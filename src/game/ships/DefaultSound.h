#pragma once

#include "audio/AudioLibrary.h"
#include "audio/Sound.h"

#include <string>

// A sound member's compiled-in default. The audio library is keyed by path, so whichever
// user asks for a path first fixes its group, looping and volume cap for the run.
inline Sound DefaultSound(const std::string& path, const std::string& group, float maxVolume, bool looping = false)
{
    Sound sound;
    sound.data = LoadSound(path, group, true, looping, maxVolume);
    return sound;
}
