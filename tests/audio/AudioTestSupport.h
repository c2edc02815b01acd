#pragma once

#include "audio/AudioSystem.h"
#include "engine/SavePath.h"
#include "support/TestEnvironment.h"
#include "support/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Offline mixing for the audio tests: a device-less engine at a fixed rate, sounds written
// as small float WAV files into the test's own game folder, and the mix read back as numbers.
namespace audiotest
{
inline constexpr std::uint32_t Rate = 48000;

inline void WriteWav(const std::string& path, const std::vector<float>& samples, std::uint32_t channels = 1,
                     std::uint32_t rate = Rate)
{
    WriteFloatWav(path, samples, channels, rate);
}

// A constant signal: easy to read back through volumes and pans.
inline std::string DcWav(const std::string& name, float level, std::size_t frames = Rate)
{
    const std::string path = name + ".wav";
    WriteWav(path, std::vector<float>(frames, level));
    return path;
}

// Sample i holds i / RampScale exactly, so the mix tells which frame of the file it plays.
inline constexpr float RampScale = 131072.0f;
inline std::string RampWav(const std::string& name, std::size_t frames)
{
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(i) / RampScale;
    const std::string path = name + ".wav";
    WriteWav(path, samples);
    return path;
}

inline long RampIndex(float sample)
{
    return std::lround(sample * RampScale);
}

// The next frames of the mix, interleaved left, right.
inline std::vector<float> Mix(std::uint64_t frames)
{
    std::vector<float> mix(frames * 2);
    mix.resize(AudioSystem::Get().ReadMixedFrames(mix.data(), frames) * 2);
    return mix;
}

// Mixes past the ramps the mixer puts on a change, then returns the left and right level.
inline std::pair<float, float> SettledLevel()
{
    Mix(1024);
    const auto mix = Mix(16);
    return {mix[mix.size() - 2], mix[mix.size() - 1]};
}

inline std::string TraceLog()
{
    return ReadWholeFile(SavePath("trace.log"));
}

inline int TraceCount(const std::string& text)
{
    const std::string log = TraceLog();
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

// A name for this test's files, so tests sharing a process never share a sound.
inline std::string TestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return name;
}

// Every test starts on a fresh offline engine (the sound library carries over; each test
// names its own files).
class OfflineAudio : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(AudioSystem::Get().StartOffline(Rate)); }
};
}
