#pragma once

#include "audio/AudioLibrary.h"
#include "audio/ChannelHandle.h"
#include "audio/SoundData.h"
#include "engine/ISystem.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Sound effects, groups and music, mixed by miniaudio. Owns the audio engine, the three
// groups ("MusicGroup", "SfxGroup", "NotificationsGroup"), the playing channels and the
// sound library. Without a sound card miniaudio mixes into its null device: the game plays
// silently and nothing else changes. When the engine cannot be made at all, every audio call
// does nothing.
//
// Offline mixing, for tests and benchmarks: StartOffline makes an engine with no device at
// a fixed rate, and ReadMixedFrames pulls the mix out as numbers:
//
//     AudioSystem& audio = AudioSystem::Get();
//     audio.StartOffline(48000);          // 2 output channels
//     sound.Play();                       // any Sound, as the game plays it
//     std::vector<float> mix(2 * 4800);
//     audio.ReadMixedFrames(mix.data(), 4800); // left, right, left, right, ...
class AudioSystem : public ISystem
{
public:
    static AudioSystem& Get();
    ~AudioSystem() override;

    // Opens the default sound device and its groups, reads the sounds asked for so far, then
    // loads the music library.
    void Init() override;
    // Set before Init: no device even where there is a sound card, the mix going nowhere (a
    // headless game is not heard).
    bool withoutDevice = false;
    // Releases finished channels, runs the music transitions and starts the channels played
    // since the last update.
    void Update(float dt) override;

    // The start-up of Init with no device and no music library (tests load their own).
    // Replaces any running engine, keeping the sound library. False when the engine could
    // not be made (a rate or channel count of 0 makes it fail).
    bool StartOffline(std::uint32_t sampleRate, std::uint32_t channels = 2);
    // Offline engine only: starts what was played since the last update, then mixes the next
    // frames into out (frameCount x OutputChannels() floats, interleaved). Returns the frames
    // written: 0 without an offline engine.
    std::uint64_t ReadMixedFrames(float* out, std::uint64_t frameCount);

    // Releases the channels, the sound library (one trace line per sound), the music, the
    // groups and the engine. The destructor does it at process exit.
    void Shutdown();

    bool Running() const { return backend != nullptr; }
    bool Offline() const;
    // Running on miniaudio's null device: there is no sound card.
    bool Silent() const;
    std::uint32_t SampleRate() const;
    std::uint32_t OutputChannels() const;

    // The option sliders. Both are clamped into [0, 1]; nothing happens without an engine.
    void SetSfxVolume(float volume);   // "SfxGroup" and "NotificationsGroup"
    void SetMusicVolume(float volume); // "MusicGroup"
    float GroupVolume(SoundGroup group) const;

    // Channels, as Sound uses them. A stale or unset handle makes each of these do nothing.
    ChannelHandle StartChannel(SoundData& data, std::int32_t priority);
    void StopChannel(ChannelHandle channel);
    // Stops the channel only when it loops or is paused: it would never be reclaimed.
    void StopEndlessChannel(ChannelHandle channel);
    // False when the channel is not live.
    bool SetChannelPaused(ChannelHandle channel, bool paused);
    void SetChannelVolume(ChannelHandle channel, float volume);
    void SetChannelPan(ChannelHandle channel, float pan);
    void SetChannelPitch(ChannelHandle channel, float pitch);
    void SetChannelLooping(ChannelHandle channel, bool looping);
    // The data's loop points and looping, applied to a channel that is already playing.
    void ApplyLoopPoints(ChannelHandle channel, const SoundData& data);
    bool ChannelLive(ChannelHandle channel) const;
    std::size_t LiveChannels() const;

    AudioLibrary& Library() { return library; }

private:
    struct Backend;

    AudioSystem();
    bool Start(bool offline, std::uint32_t sampleRate, std::uint32_t channels);
    void StopEngine();

    std::unique_ptr<Backend> backend;
    AudioLibrary library;
    bool silenceReported = false;
};
