#pragma once

#include "audio/ChannelHandle.h"
#include "audio/Miniaudio.h"
#include "audio/SoundData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The playing channels of the audio engine. A channel is one miniaudio sound over either the
// shared decoded frames of its SoundData or a decoder of its own on the file (a stream).
// Channels are started in batches (CommitStarts), so everything an owner sets in the same
// frame as Play (volume, pan, pitch) is in place before the first sample is heard.
//
// A finished or stopped channel stays set up for its sound, so the next play of the same
// sound costs no allocation and no file opening; a channel is only rebuilt for another sound
// when none is free.
class ChannelPool
{
public:
    // Channels playing or set up at once. Beyond this a new play takes the place of the least
    // important channel (highest priority number, not above its own) or does not play.
    static constexpr std::size_t MaxChannels = 256;
    // Finished streams kept set up for their next play; each holds its file open, so this
    // stays well inside the C runtime's limit on open files.
    static constexpr std::size_t MaxIdleStreams = 128;

    explicit ChannelPool(ma_engine& engine);
    ~ChannelPool();
    ChannelPool(const ChannelPool&) = delete;
    ChannelPool& operator=(const ChannelPool&) = delete;

    // A new channel for the data, in the group (null: the master output), not yet audible:
    // it starts at the next CommitStarts. An unset handle when nothing can play.
    ChannelHandle Start(SoundData& data, ma_sound_group* group, std::int32_t priority);
    void Stop(ChannelHandle handle);
    // Stops a channel that would never end by itself: one that loops or is paused.
    void StopIfEndless(ChannelHandle handle);
    // False when the handle is stale.
    bool SetPaused(ChannelHandle handle, bool paused);

    // The live channel's sound, or null for a stale handle.
    ma_sound* Find(ChannelHandle handle);
    bool IsLive(ChannelHandle handle) const;
    // The data's loop points and looping, on a channel already playing.
    void ApplyLoopPoints(ChannelHandle handle, const SoundData& data);

    void CommitStarts();
    // Releases channels that played to their end.
    void ReclaimFinished();

    std::size_t LiveCount() const;

private:
    struct Channel
    {
        ma_sound sound{};
        ma_audio_buffer_ref buffer{};
        ma_decoder decoder{};
        SoundData* data = nullptr; // what the channel is set up for, while it is
        bool ready = false;
        bool live = false; // a handle names it
        bool startPending = false;
        bool started = false;
        bool paused = false;
        // Stopped since the last commit: the mixing thread may still be reading it, so it is
        // not set up again until then.
        bool settling = false;
        std::uint32_t generation = 0;
        std::int32_t priority = 0;
    };

    Channel* Live(ChannelHandle handle) const;
    static constexpr std::size_t NoChannel = ~std::size_t{0};

    // The index of a channel set up for the data and not live, or NoChannel.
    std::size_t Claim(SoundData& data, ma_sound_group* group, std::int32_t priority);
    bool SetUp(Channel& channel, SoundData& data, ma_sound_group* group);
    void TearDown(Channel& channel);
    void Release(Channel& channel);

    ma_engine& engine;
    std::vector<std::unique_ptr<Channel>> channels; // by pointer: miniaudio keeps their addresses
    std::size_t idleStreams = 0;
};
