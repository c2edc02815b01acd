#pragma once

#include "audio/SoundData.h"

#include <string>

// The sound data for a path, made on first request. Never null.
SoundData* LoadSound(const std::string& filepath, const std::string& groupName, bool stream, bool looping,
                     float maxVolume);
