/*
 * Keeps one shared record per sound file and fills it either with decoded frames or, for a stream,
 * with just the format and the knowledge that it opens. Load registers the record and reads the
 * file at once if the audio engine runs; otherwise PrepareAll reads it when the engine starts.
 * Channels later play straight from these records, so their addresses and samples have to stay put
 * until Clear.
 */
#include "audio/AudioLibrary.h"

#include "audio/AudioSystem.h"
#include "audio/Miniaudio.h"
#include "engine/Trace.h"

#include <algorithm>

namespace
{
// The match is exact, case included: "sfxgroup" gives None, which Load reports in the trace.
SoundGroup GroupNamed(const std::string& name)
{
    if (name == "MusicGroup")
        return SoundGroup::Music;
    if (name == "SfxGroup")
        return SoundGroup::Sfx;
    if (name == "NotificationsGroup")
        return SoundGroup::Notifications;
    return SoundGroup::None;
}

// Float frames at the file's own channel count and rate; the mixer converts the rest.
ma_decoder_config DecoderConfig()
{
    return ma_decoder_config_init(ma_format_f32, 0, 0);
}

void ReportUnreadable(const SoundData& data, ma_result result)
{
    Trace("[AudioLibrary] Error: Could not read %s: %s", data.filepath.c_str(), ma_result_description(result));
}
}

AudioLibrary& AudioLibrary::Get()
{
    return AudioSystem::Get().Library();
}

SoundData* AudioLibrary::Load(const std::string& filepath, const std::string& groupName, bool stream, bool looping,
                              float maxVolume)
{
    if (const auto it = byPath.find(filepath); it != byPath.end())
        return it->second;
    // The record lives on the heap, so the raw pointers in byPath and in callers' hands stay valid
    // while the vector grows.
    auto data = std::make_unique<SoundData>();
    data->filepath = filepath;
    data->groupName = groupName;
    data->stream = stream;
    data->looping = looping;
    data->maxVolume = std::clamp(maxVolume, 0.0f, 1.0f);
    data->group = GroupNamed(groupName);
    SoundData* shared = ordered.emplace_back(std::move(data)).get();
    byPath.emplace(filepath, shared);
    Trace("[AudioLibrary] Added Sound: %s", filepath.c_str());
    // A wrong group name is only traced; the sound stays registered and is still read.
    if (shared->group == SoundGroup::None)
        Trace("[AudioLibrary] Error: Invalid Group Name: %s", groupName.c_str());
    if (AudioSystem::Get().Running())
        Prepare(*shared);
    return shared;
}

void AudioLibrary::PrepareAll()
{
    // Records already read are skipped, so starting another engine decodes nothing again.
    for (auto& data : ordered)
        if (!data->prepared)
            Prepare(*data);
}

void AudioLibrary::Prepare(SoundData& data)
{
    // Set before the file is opened, so one that fails is not tried again at the next engine
    // start.
    data.prepared = true;
    ma_decoder decoder;
    const ma_decoder_config config = DecoderConfig();
    if (const ma_result result = ma_decoder_init_file(data.filepath.c_str(), &config, &decoder); result != MA_SUCCESS)
    {
        ReportUnreadable(data, result);
        return;
    }
    data.channels = decoder.outputChannels;
    data.sampleRate = decoder.outputSampleRate;
    // A stream is only opened here to know it will play; each channel opens its own.
    if (!data.stream)
    {
        constexpr ma_uint64 ChunkFrames = 4096;
        ma_uint64 frames = 0;
        for (;;)
        {
            // Grows by one chunk per pass, then is cut to what was read. A stereo file of 10000
            // frames reads 4096, 4096 and 1808 frames while the buffer grows to 8192, 16384 and
            // 24576 floats, and ends at 20000. Growing may move the buffer, so the write position
            // is worked out anew each pass.
            data.samples.resize((frames + ChunkFrames) * data.channels);
            ma_uint64 read = 0;
            const ma_result result =
                ma_decoder_read_pcm_frames(&decoder, data.samples.data() + frames * data.channels, ChunkFrames, &read);
            frames += read;
            if (result != MA_SUCCESS || read < ChunkFrames)
                break;
        }
        data.samples.resize(frames * data.channels);
        data.samples.shrink_to_fit();
        data.lengthInFrames = frames;
        ++decodes;
    }
    ma_decoder_uninit(&decoder);
    // A stream counts as playable once it has opened; a decoded sound needs at least one sample.
    data.playable = data.stream || !data.samples.empty();
    if (!data.playable)
        ReportUnreadable(data, MA_AT_END);
}

std::optional<std::uint64_t> AudioLibrary::Length(SoundData& data)
{
    // Decoded sounds got their length in Prepare, so of the playable ones only streams go on to
    // open the file.
    if (data.lengthInFrames || !data.playable)
        return data.lengthInFrames;
    ma_decoder decoder;
    const ma_decoder_config config = DecoderConfig();
    if (ma_decoder_init_file(data.filepath.c_str(), &config, &decoder) != MA_SUCCESS)
        return std::nullopt;
    ma_uint64 frames = 0;
    // A failed or zero measurement is not stored, so the next call measures again.
    if (ma_decoder_get_length_in_pcm_frames(&decoder, &frames) == MA_SUCCESS && frames > 0)
        data.lengthInFrames = frames;
    ma_decoder_uninit(&decoder);
    return data.lengthInFrames;
}

void AudioLibrary::Clear()
{
    for (const auto& data : ordered)
        TraceFormat("[Sound Data] Sound with filepath {} removed", data->filepath);
    // Every pointer that Load has returned is invalid from here on. The decode count is kept.
    byPath.clear();
    ordered.clear();
}

SoundData* LoadSound(const std::string& filepath, const std::string& groupName, bool stream, bool looping,
                     float maxVolume)
{
    return AudioLibrary::Get().Load(filepath, groupName, stream, looping, maxVolume);
}
