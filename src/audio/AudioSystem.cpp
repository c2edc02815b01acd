/*
 * Runs one miniaudio engine with three volume groups and a pool of channels, and passes volume,
 * channel and state calls on to it. Start builds a backend and puts it in place once its parts
 * exist; while there is none, calls do nothing or return zero, false or an empty handle. Update
 * drives the channels and the music each frame. An offline engine has no device, so its mix is
 * pulled through ReadMixedFrames instead.
 */
#include "audio/AudioSystem.h"

#include "audio/ChannelPool.h"
#include "audio/Miniaudio.h"
#include "audio/MusicSystem.h"
#include "engine/Trace.h"
#include "engine/TraceSystem.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::size_t GroupCount = 3;

// miniaudio takes no pitch of 0 or below; this slow a channel stands as still as a pitch
// of 0 would hold it.
constexpr float SlowestPitch = 0.001f;

void ReportError(ma_result result)
{
    Trace("[AUDIO] ERROR: (%d) %s", static_cast<int>(result), ma_result_description(result));
}
}

// The groups and the channel pool are made from the address of engine, so a Backend must not move
// in memory. It is held by unique_ptr, and only the pointer changes hands.
struct AudioSystem::Backend
{
    ma_engine engine{};
    // In SoundGroup order: music, sound effects, notifications.
    std::array<ma_sound_group, GroupCount> groups{};
    // Marks the groups that miniaudio managed to create. Group returns null for the others, and
    // StopEngine does not uninitialise them.
    std::array<bool, GroupCount> groupReady{};
    std::unique_ptr<ChannelPool> channels;
    bool offline = false;

    ma_sound_group* Group(SoundGroup group)
    {
        const auto index = static_cast<std::size_t>(group);
        return index < GroupCount && groupReady[index] ? &groups[index] : nullptr;
    }
};

AudioSystem& AudioSystem::Get()
{
    static AudioSystem instance;
    return instance;
}

AudioSystem::AudioSystem()
{
    // The shut-down at process exit writes to the trace log, so the log has to be made
    // first: statics are destroyed in the reverse order of their making.
    TraceSystem::Get();
}

AudioSystem::~AudioSystem()
{
    Shutdown();
}

void AudioSystem::Init()
{
    // Without a device the mix runs at 48000 frames a second in stereo. The zeros for a real
    // device are never read, since Start uses rate and channels only when offline. The music
    // library is loaded only when the engine came up.
    constexpr std::uint32_t OfflineRate = 48000;
    if (withoutDevice ? Start(true, OfflineRate, 2) : Start(false, 0, 0))
        LoadMusicLibrary();
}

bool AudioSystem::StartOffline(std::uint32_t sampleRate, std::uint32_t channels)
{
    return Start(true, sampleRate, channels);
}

// Can be called while an engine runs: the old one is stopped and the music reset first. On failure
// the system is left without a backend and returns false.
bool AudioSystem::Start(bool offline, std::uint32_t sampleRate, std::uint32_t channels)
{
    StopEngine();
    ResetMusic();

    // Built in a local, so a failed engine start never leaves a half-made backend in the member.
    auto created = std::make_unique<Backend>();
    ma_engine_config config = ma_engine_config_init();
    if (offline)
    {
        config.noDevice = MA_TRUE;
        config.sampleRate = sampleRate;
        config.channels = channels;
    }
    // With no sound card miniaudio settles on its null device by itself.
    if (!offline)
        QuietSystemSoundLibrary();
    if (const ma_result result = ma_engine_init(&config, &created->engine); result != MA_SUCCESS)
    {
        ReportError(result);
        return false;
    }
    created->offline = offline;
    for (std::size_t i = 0; i < GroupCount; ++i)
    {
        const ma_result result = ma_sound_group_init(&created->engine, 0, nullptr, &created->groups[i]);
        // A group that fails is reported but does not stop the start; its volume calls are then
        // skipped and GroupVolume gives 0 for it.
        created->groupReady[i] = result == MA_SUCCESS;
        if (result != MA_SUCCESS)
            ReportError(result);
    }
    created->channels = std::make_unique<ChannelPool>(created->engine);
    backend = std::move(created);

    // Silent looks at the member, so this has to follow the move above. The flag keeps the message
    // to one even when the engine is started again.
    if (Silent() && !silenceReported)
    {
        Trace("[AUDIO] No sound device: playing silently");
        silenceReported = true;
    }
    // Comes after the backend is in place, since sounds requested earlier have been waiting for a
    // running engine.
    library.PrepareAll();
    return true;
}

void AudioSystem::StopEngine()
{
    if (!backend)
        return;
    // Taken down in the reverse order of making: the channels play through the groups, and the
    // groups belong to the engine.
    backend->channels.reset();
    for (std::size_t i = 0; i < GroupCount; ++i)
        if (backend->groupReady[i])
            ma_sound_group_uninit(&backend->groups[i]);
    ma_engine_uninit(&backend->engine);
    backend.reset();
}

void AudioSystem::Shutdown()
{
    // Nothing may still be playing from the library's frames once they are gone.
    if (backend)
        backend->channels.reset();
    // The library and music go while the engine still exists. StopEngine then finds the channel
    // pool already gone, and a second Shutdown, such as the destructor's, finds no backend.
    library.Clear();
    ResetMusic();
    StopEngine();
}

void AudioSystem::Update(float dt)
{
    if (!backend)
        return;
    // Finished channels are reclaimed before the music update can ask for new ones. Starts are
    // committed last, so those made by the music update are included in the same frame.
    backend->channels->ReclaimFinished();
    UpdateMusic(dt);
    backend->channels->CommitStarts();
}

std::uint64_t AudioSystem::ReadMixedFrames(float* out, std::uint64_t frameCount)
{
    if (!backend || !backend->offline)
        return 0;
    // Commits pending starts first, so a channel started since the last Update is part of this
    // mix.
    backend->channels->CommitStarts();
    ma_uint64 read = 0;
    // Counts are in frames, not samples: 480 frames in stereo fill 960 floats, and out must have
    // room for them. The return value is what was actually read.
    ma_engine_read_pcm_frames(&backend->engine, out, frameCount, &read);
    return read;
}

bool AudioSystem::Offline() const
{
    return backend && backend->offline;
}

bool AudioSystem::Silent() const
{
    // An offline engine has no device by choice, so it does not count as silent.
    if (!backend || backend->offline)
        return false;
    const ma_device* device = ma_engine_get_device(&backend->engine);
    return device != nullptr && device->pContext != nullptr && device->pContext->backend == ma_backend_null;
}

std::uint32_t AudioSystem::SampleRate() const
{
    return backend ? ma_engine_get_sample_rate(&backend->engine) : 0;
}

std::uint32_t AudioSystem::OutputChannels() const
{
    return backend ? ma_engine_get_channels(&backend->engine) : 0;
}

void AudioSystem::SetSfxVolume(float volume)
{
    if (!backend)
        return;
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // One setting drives both groups, so notifications follow the sound effects volume. A value of
    // 1.4 is held to 1.
    for (const SoundGroup group : {SoundGroup::Sfx, SoundGroup::Notifications})
        if (ma_sound_group* target = backend->Group(group))
            ma_sound_group_set_volume(target, clamped);
}

void AudioSystem::SetMusicVolume(float volume)
{
    if (!backend)
        return;
    if (ma_sound_group* target = backend->Group(SoundGroup::Music))
        ma_sound_group_set_volume(target, std::clamp(volume, 0.0f, 1.0f));
}

float AudioSystem::GroupVolume(SoundGroup group) const
{
    if (!backend)
        return 0.0f;
    const ma_sound_group* target = backend->Group(group);
    return target != nullptr ? ma_sound_group_get_volume(target) : 0.0f;
}

ChannelHandle AudioSystem::StartChannel(SoundData& data, std::int32_t priority)
{
    // Data that cannot be played yields an empty handle, so callers need not check the file
    // themselves.
    if (!backend || !data.playable)
        return {};
    return backend->channels->Start(data, backend->Group(data.group), priority);
}

void AudioSystem::StopChannel(ChannelHandle channel)
{
    if (backend)
        backend->channels->Stop(channel);
}

void AudioSystem::StopEndlessChannel(ChannelHandle channel)
{
    if (backend)
        backend->channels->StopIfEndless(channel);
}

bool AudioSystem::SetChannelPaused(ChannelHandle channel, bool paused)
{
    return backend && backend->channels->SetPaused(channel, paused);
}

void AudioSystem::SetChannelVolume(ChannelHandle channel, float volume)
{
    // Find gives null when the handle has no sound, and the change is then dropped. The pan, pitch
    // and looping setters below work the same way.
    if (ma_sound* sound = backend ? backend->channels->Find(channel) : nullptr)
        ma_sound_set_volume(sound, volume);
}

void AudioSystem::SetChannelPan(ChannelHandle channel, float pan)
{
    if (ma_sound* sound = backend ? backend->channels->Find(channel) : nullptr)
        ma_sound_set_pan(sound, pan);
}

void AudioSystem::SetChannelPitch(ChannelHandle channel, float pitch)
{
    // A pitch of 0 or a negative one becomes 0.001, while 0.5 passes unchanged.
    if (ma_sound* sound = backend ? backend->channels->Find(channel) : nullptr)
        ma_sound_set_pitch(sound, std::max(pitch, SlowestPitch));
}

void AudioSystem::SetChannelLooping(ChannelHandle channel, bool looping)
{
    if (ma_sound* sound = backend ? backend->channels->Find(channel) : nullptr)
        ma_sound_set_looping(sound, looping ? MA_TRUE : MA_FALSE);
}

void AudioSystem::ApplyLoopPoints(ChannelHandle channel, const SoundData& data)
{
    if (backend)
        backend->channels->ApplyLoopPoints(channel, data);
}

bool AudioSystem::ChannelLive(ChannelHandle channel) const
{
    return backend && backend->channels->IsLive(channel);
}

std::size_t AudioSystem::LiveChannels() const
{
    return backend ? backend->channels->LiveCount() : 0;
}
