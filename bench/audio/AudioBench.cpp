#include "audio/AudioLibrary.h"
#include "audio/AudioSystem.h"
#include "audio/Sound.h"
#include "support/TestEnvironment.h"
#include "support/WavFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr std::uint32_t Rate = 48000;
constexpr int EffectsPerFrame = 100;

// Half a second of a mono float tone, as a short effect would be.
void WriteEffect(const std::string& path)
{
    std::vector<float> samples(Rate / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * static_cast<float>((i / 50) % 2) - 0.125f;
    WriteFloatWav(path, samples, 1, Rate);
}

std::vector<Sound> Effects(const std::string& path, bool stream)
{
    Sound sound;
    sound.data = LoadSound(path, "SfxGroup", stream, false, 1.0f);
    return std::vector<Sound>(EffectsPerFrame, sound);
}

// One frame in which a hundred effects start: each Play, then the audio system's update
// that sets them going. Between frames they are stopped, so after the first frame every
// play finds its channel ready, as in a long fight.
void StartEffectsInOneFrame(benchmark::State& state, const std::string& path, bool stream)
{
    AudioSystem& audio = AudioSystem::Get();
    audio.StartOffline(Rate);
    std::vector<Sound> effects = Effects(path, stream);
    for (auto _ : state)
    {
        for (Sound& effect : effects)
            effect.Play();
        audio.Update(0.016f);
        state.PauseTiming();
        for (Sound& effect : effects)
            effect.Stop();
        audio.Update(0.016f); // the next frame: stopped channels are free again
        state.ResumeTiming();
    }
    state.counters["live"] = static_cast<double>(audio.LiveChannels());
}

// The first frame of a hundred effects on a fresh engine: every channel is built, and every
// stream opens its file.
void StartEffectsOnAFreshEngine(benchmark::State& state, const std::string& path, bool stream)
{
    AudioSystem& audio = AudioSystem::Get();
    for (auto _ : state)
    {
        state.PauseTiming();
        audio.StartOffline(Rate);
        std::vector<Sound> effects = Effects(path, stream);
        state.ResumeTiming();
        for (Sound& effect : effects)
            effect.Play();
        audio.Update(0.016f);
    }
}

// What the mixing thread spends on a hundred playing effects per 10 ms of output.
void MixHundredEffects(benchmark::State& state, const std::string& path, bool stream)
{
    AudioSystem& audio = AudioSystem::Get();
    audio.StartOffline(Rate);
    std::vector<Sound> effects = Effects(path, stream);
    for (Sound& effect : effects)
    {
        effect.Play();
        audio.SetChannelLooping(effect.channel, true);
    }
    std::vector<float> mix(2 * Rate / 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(audio.ReadMixedFrames(mix.data(), Rate / 100));
}

void Register(const std::string& label, const std::string& path, bool stream)
{
    const auto unit = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark(("StartEffectsInOneFrame/" + label).c_str(), StartEffectsInOneFrame, path, stream)
        ->Unit(unit);
    benchmark::RegisterBenchmark(("StartEffectsOnAFreshEngine/" + label).c_str(), StartEffectsOnAFreshEngine, path,
                                 stream)
        ->Unit(unit);
    benchmark::RegisterBenchmark(("MixHundredEffects/" + label).c_str(), MixHundredEffects, path, stream)->Unit(unit);
}
}

int main(int argc, char** argv)
{
    SetUpTestEnvironment();
    // Two files, since the first request for a path decides whether it streams.
    WriteEffect("BenchDecoded.wav");
    WriteEffect("BenchStreamed.wav");
    Register("DecodedWav", "BenchDecoded.wav", false);
    Register("StreamedWav", "BenchStreamed.wav", true);
    // The game's own effects are MP3 streams; measured too when the game folder has one.
    const std::string shipped = "Audio/SFX/Ship_Tile_Hit.mp3";
    if (std::filesystem::exists(shipped))
        Register("StreamedMp3", shipped, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
