/*
 * Hands out a limited set of miniaudio sounds and keeps finished ones built for reuse. A slot is
 * empty, idle (built but not playing) or live. Start claims a slot and marks it pending,
 * CommitStarts sets it going, and Stop or ReclaimFinished releases it back to idle. A released
 * slot also settles: it cannot be claimed until the next CommitStarts, because the mixer may still
 * be reading it. Each start stamps a new generation, which is how old handles are told from the
 * current one.
 */
#include "audio/ChannelPool.h"

namespace
{
// Shared by every pool the process makes, so a handle from an audio engine that has since
// been replaced can never name a channel of the new one.
std::uint32_t NextGeneration()
{
    static std::uint32_t generation = 0;
    // 0 means an unset handle, so the count skips it when it wraps: 4294967295 is followed by 1.
    if (++generation == 0)
        ++generation;
    return generation;
}

void ApplyLoopRange(ma_sound& sound, const SoundData& data)
{
    ma_data_source* source = ma_sound_get_data_source(&sound);
    // An empty range would leave the mixer looping over nothing, so a sound too short for
    // its loop points loops whole.
    if (data.loopsBetweenPoints && data.loopEnd > data.loopBegin)
        ma_data_source_set_loop_point_in_pcm_frames(source, data.loopBegin, data.loopEnd);
    else
        ma_data_source_set_loop_point_in_pcm_frames(source, 0, ~std::uint64_t{0});
}
}

// Only a reference is kept, so the engine has to outlive the pool.
ChannelPool::ChannelPool(ma_engine& engine) : engine(engine)
{
}

ChannelPool::~ChannelPool()
{
    for (auto& channel : channels)
        TearDown(*channel);
}

ChannelHandle ChannelPool::Start(SoundData& data, ma_sound_group* group, std::int32_t priority)
{
    const std::size_t index = Claim(data, group, priority);
    if (index == NoChannel)
        return {};
    Channel* channel = channels[index].get();
    ma_sound& sound = channel->sound;
    // A fresh channel starts at the sound's cap rather than above it; owners set their own
    // volume before the channel is heard.
    ma_sound_set_volume(&sound, data.maxVolume);
    // A reused channel still has the pan, pitch and position its last owner left, so each is put
    // back.
    ma_sound_set_pan(&sound, 0.0f);
    ma_sound_set_pitch(&sound, 1.0f);
    ma_sound_seek_to_pcm_frame(&sound, 0);
    // Clears what the resampler still holds from the last play, which would otherwise leak into
    // the first moments of this one.
    ma_linear_resampler_reset(&sound.engineNode.resampler);
    ApplyLoopRange(sound, data);
    ma_sound_set_looping(&sound, data.LoopsOnPlay() ? MA_TRUE : MA_FALSE);

    channel->live = true;
    // Nothing sounds yet; CommitStarts does the actual start.
    channel->startPending = true;
    channel->started = false;
    channel->paused = false;
    channel->priority = priority;
    channel->generation = NextGeneration();
    return {static_cast<std::uint32_t>(index), channel->generation};
}

// Looks for a slot in order of cost: an idle one already built for this sound, an empty one, a new
// one while there is room, an idle one built for another sound, and last the least important live
// one. Returns NoChannel when nothing gives way or the sound cannot be built.
std::size_t ChannelPool::Claim(SoundData& data, ma_sound_group* group, std::int32_t priority)
{
    std::size_t empty = NoChannel;
    std::size_t idleOther = NoChannel;
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
        Channel& channel = *channels[i];
        if (channel.live || channel.settling)
            continue;
        if (channel.ready && channel.data == &data)
        {
            // The slot is about to go live, so it leaves the count of idle streams.
            if (data.stream)
                --idleStreams;
            return i;
        }
        if (!channel.ready && empty == NoChannel)
            empty = i;
        else if (channel.ready && idleOther == NoChannel)
            idleOther = i;
    }
    if (empty == NoChannel && channels.size() < MaxChannels)
    {
        empty = channels.size();
        // Each channel has its own allocation, so the miniaudio objects inside keep their
        // addresses when the vector grows.
        channels.push_back(std::make_unique<Channel>());
    }
    if (empty == NoChannel && idleOther != NoChannel)
    {
        TearDown(*channels[idleOther]);
        empty = idleOther;
    }
    if (empty == NoChannel)
    {
        // Every channel is playing: the least important one gives way, as long as it is
        // not more important than the newcomer.
        std::size_t weakest = NoChannel;
        // A larger number means less important, and the first of equals is picked. With live
        // priorities 0, 5 and 5, a newcomer of 5 takes the second slot, while a newcomer of 6 gets
        // none.
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (channels[i]->live && (weakest == NoChannel || channels[i]->priority > channels[weakest]->priority))
                weakest = i;
        if (weakest == NoChannel || channels[weakest]->priority < priority)
            return NoChannel;
        // Taken over at once, unlike a stopped channel: it is rebuilt, so nothing the mixer
        // may still be reading is touched.
        Channel& channel = *channels[weakest];
        Release(channel);
        // Does nothing if Release has already torn the channel down for exceeding the idle stream
        // limit.
        TearDown(channel);
        empty = weakest;
    }
    // A failed build leaves the slot empty, ready for a later claim.
    return SetUp(*channels[empty], data, group) ? empty : NoChannel;
}

bool ChannelPool::SetUp(Channel& channel, SoundData& data, ma_sound_group* group)
{
    ma_data_source* source = nullptr;
    if (data.stream)
    {
        // Each channel opens its own decoder, so the same stream can play twice at different
        // positions.
        const ma_decoder_config config = ma_decoder_config_init(ma_format_f32, 0, 0);
        if (ma_decoder_init_file(data.filepath.c_str(), &config, &channel.decoder) != MA_SUCCESS)
            return false;
        source = &channel.decoder;
    }
    else
    {
        // Samples are interleaved: 9600 of them in stereo are 4800 frames. The buffer only points
        // at the library's samples, so any number of channels share them without a copy.
        const std::uint64_t frames = data.samples.size() / data.channels;
        if (ma_audio_buffer_ref_init(ma_format_f32, data.channels, data.samples.data(), frames, &channel.buffer) !=
            MA_SUCCESS)
            return false;
        // Without its rate the mixer would play the frames at the output rate.
        channel.buffer.sampleRate = data.sampleRate;
        source = &channel.buffer;
    }
    if (ma_sound_init_from_data_source(&engine, source, MA_SOUND_FLAG_NO_SPATIALIZATION, group, &channel.sound) !=
        MA_SUCCESS)
    {
        // The source is released here because ready is still false, and TearDown skips a channel
        // that is not ready.
        if (data.stream)
            ma_decoder_uninit(&channel.decoder);
        else
            ma_audio_buffer_ref_uninit(&channel.buffer);
        return false;
    }
    channel.ready = true;
    channel.data = &data;
    return true;
}

void ChannelPool::TearDown(Channel& channel)
{
    if (!channel.ready)
        return;
    // The sound goes first, since it reads from the decoder or buffer released next.
    ma_sound_uninit(&channel.sound);
    if (channel.data->stream)
    {
        ma_decoder_uninit(&channel.decoder);
        // Only idle streams are counted, and the destructor can arrive here with live ones.
        if (!channel.live)
            --idleStreams;
    }
    else
        ma_audio_buffer_ref_uninit(&channel.buffer);
    channel.ready = false;
    channel.live = false;
    channel.data = nullptr;
}

void ChannelPool::Release(Channel& channel)
{
    ma_sound_stop(&channel.sound);
    channel.live = false;
    // Bars Claim from this slot until CommitStarts clears it.
    channel.settling = true;
    channel.startPending = false;
    channel.started = false;
    channel.paused = false;
    channel.priority = 0;
    // No set handle carries generation 0, so every copy of the old handle is now stale.
    channel.generation = 0;
    if (channel.data->stream)
    {
        // Counted before the limit is checked, because TearDown takes an idle stream off the count
        // again. The limit keeps finished streams from holding their files open.
        ++idleStreams;
        if (idleStreams > MaxIdleStreams)
            TearDown(channel);
    }
}

ChannelPool::Channel* ChannelPool::Live(ChannelHandle handle) const
{
    // The index can lie past the end when the handle comes from a pool that has been replaced.
    if (!handle.IsSet() || handle.index >= channels.size())
        return nullptr;
    Channel& channel = *channels[handle.index];
    return channel.live && channel.generation == handle.generation ? &channel : nullptr;
}

ma_sound* ChannelPool::Find(ChannelHandle handle)
{
    Channel* channel = Live(handle);
    return channel != nullptr ? &channel->sound : nullptr;
}

bool ChannelPool::IsLive(ChannelHandle handle) const
{
    return Live(handle) != nullptr;
}

void ChannelPool::ApplyLoopPoints(ChannelHandle handle, const SoundData& data)
{
    if (Channel* channel = Live(handle))
    {
        ApplyLoopRange(channel->sound, data);
        ma_sound_set_looping(&channel->sound, data.LoopsOnPlay() ? MA_TRUE : MA_FALSE);
    }
}

void ChannelPool::Stop(ChannelHandle handle)
{
    if (Channel* channel = Live(handle))
        Release(*channel);
}

void ChannelPool::StopIfEndless(ChannelHandle handle)
{
    // A one-shot that is playing is left to finish; ReclaimFinished collects it afterwards.
    if (Channel* channel = Live(handle);
        channel != nullptr && (channel->paused || ma_sound_is_looping(&channel->sound)))
        Release(*channel);
}

bool ChannelPool::SetPaused(ChannelHandle handle, bool paused)
{
    Channel* channel = Live(handle);
    if (channel == nullptr)
        return false;
    // Pausing a channel that never started only cancels its pending start. Resuming just marks it
    // pending, so it carries on from where it stopped at the next CommitStarts. Asking for the
    // state it is already in changes nothing and still returns true.
    if (paused && !channel->paused)
    {
        if (channel->started)
            ma_sound_stop(&channel->sound);
        channel->paused = true;
        channel->startPending = false;
    }
    else if (!paused && channel->paused)
    {
        channel->paused = false;
        channel->startPending = true;
    }
    return true;
}

void ChannelPool::CommitStarts()
{
    for (auto& channel : channels)
    {
        // Cleared for every slot, live or not, which opens the ones released since the last commit
        // to Claim.
        channel->settling = false;
        if (channel->live && channel->startPending)
        {
            ma_sound_start(&channel->sound);
            channel->startPending = false;
            channel->started = true;
        }
    }
}

void ChannelPool::ReclaimFinished()
{
    for (auto& channel : channels)
        if (channel->live && channel->started && !channel->paused && ma_sound_at_end(&channel->sound))
            Release(*channel);
}

std::size_t ChannelPool::LiveCount() const
{
    std::size_t count = 0;
    // Paused and pending channels count as live; idle and settling ones do not.
    for (const auto& channel : channels)
        count += channel->live ? 1 : 0;
    return count;
}
