#pragma once

#include "audio/SoundData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Every sound file the game has asked for, loaded once per path and kept until shut-down.
// It belongs to the audio system, so it outlives every channel that plays from it.
class AudioLibrary
{
public:
    // The audio system's library.
    static AudioLibrary& Get();

    // The data for a path, made on first request (later requests get the same data whatever
    // they ask for). Never null, even when the file cannot be read: that data plays nothing.
    // While the audio engine runs the file is decoded (or, for a stream, checked) at once;
    // before that it waits for Prepare.
    SoundData* Load(const std::string& filepath, const std::string& groupName, bool stream, bool looping,
                    float maxVolume);

    // Reads every sound that was asked for before the audio engine started.
    void PrepareAll();

    // The sound's length in frames at its own rate; none when the file cannot be read.
    // A stream's length is measured once, the first time it is asked for.
    std::optional<std::uint64_t> Length(SoundData& data);

    // How many files have been decoded into memory so far: a path is never decoded twice.
    std::size_t DecodeCount() const { return decodes; }
    std::size_t Size() const { return ordered.size(); }

    // Forgets every sound, naming each in the trace log. Nothing may be playing from them.
    void Clear();

private:
    void Prepare(SoundData& data);

    std::vector<std::unique_ptr<SoundData>> ordered; // load order, so the shut-down log is stable
    std::unordered_map<std::string, SoundData*> byPath;
    std::size_t decodes = 0;
};

// The data for a path from the audio library (see AudioLibrary::Load). Never null.
SoundData* LoadSound(const std::string& filepath, const std::string& groupName, bool stream, bool looping,
                     float maxVolume);
