#pragma once

#include <cstdint>

// Names one playing channel of the audio system. Sounds are plain values that components
// copy, so they hold this instead of a miniaudio object: the generation changes whenever a
// channel is released, so a copy or a leftover handle of a finished sound is simply stale
// and every operation through it does nothing.
struct ChannelHandle
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: never given a channel

    bool IsSet() const { return generation != 0; }
    bool operator==(const ChannelHandle&) const = default;
};
