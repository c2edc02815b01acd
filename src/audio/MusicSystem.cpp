/*
 * Keeps one music sound and moves it between named songs by a few flags. LoadMusicLibrary fills
 * the map from names to shared sound data; PlaySong starts a song at once when none is set, and
 * otherwise only records the request. UpdateMusic then carries the transitions forward, one step
 * per call, in the order wind-down, switch, fade-in.
 */
#include "audio/MusicSystem.h"

#include "audio/AudioLibrary.h"
#include "engine/Json.h"
#include "engine/Trace.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

Sound musicSound;
MusicState musicState;

namespace
{
// A song switch fades over about an eighth of a second each way.
constexpr float SwitchFadeTime = 0.125f;

// Made before main, so it outlives the audio system, which clears it at process exit.
std::unordered_map<std::string, SoundData*> songs;

// A missing required key or a value of the wrong type throws before the map is touched, so a
// failed entry adds nothing. A repeated name takes the place of the earlier one.
void ReadSong(const Json& entry)
{
    const std::string name = entry.at("name").get<std::string>();
    const std::string filepath = entry.at("filepath").get<std::string>();
    const std::string groupName = entry.at("groupName").get<std::string>();
    const bool stream = entry.value("stream", true);
    const bool looping = entry.value("looping", false);
    const float maxVolume = entry.value("maxVolume", 1.0f);
    songs[name] = LoadSound(filepath, groupName, stream, looping, maxVolume);
}
}

void LoadMusicLibrary()
{
    musicState.windingDown = false;
    musicState.switchPending = false;
    musicState.windDownTime = 3.0f;
    songs.clear();

    std::ifstream file(MusicLibraryPath);
    if (!file.is_open())
    {
        Trace("[MusicSystem] Error: File could not be opened");
        return;
    }
    Json library;
    try
    {
        // The arguments mean no callback, errors thrown as exceptions, and comments in the file
        // skipped.
        library = Json::parse(file, nullptr, true, true);
    }
    catch (const Json::exception& error)
    {
        Trace("[MusicSystem] Error: %s", error.what());
        return;
    }
    // One bad entry costs only its own song, not the music of the whole game.
    for (const Json& entry : library)
    {
        try
        {
            ReadSong(entry);
        }
        catch (const Json::exception& error)
        {
            Trace("[MusicSystem] Error: %s", error.what());
        }
    }
}

SoundData* FindSong(const std::string& name)
{
    const auto it = songs.find(name);
    return it != songs.end() ? it->second : nullptr;
}

void PlaySong(const std::string& name)
{
    SoundData* song = FindSong(name);
    if (musicSound.data == nullptr)
    {
        musicSound.data = song;
        musicSound.Play();
        // Play leaves the channel at the data's volume cap; a fade time of 0 jumps to silence,
        // from which UpdateMusic fades in.
        musicSound.FadeVolume(0.0f, 0.0f, 0.0f);
        musicState.switchPending = false;
        musicState.fadingIn = true;
        musicState.windingDown = false;
        if (song != nullptr)
            Trace("[MusicSystem] Playing Song: %s", song->filepath.c_str());
        return;
    }
    if (song == musicSound.data)
        return;
    // Another request during the fade-out only replaces nextSong, so the last one wins.
    musicState.nextSong = song;
    musicState.switchPending = true;
    musicState.fadingIn = false;
    musicState.windingDown = false;
}

void WindDownMusic()
{
    if (!musicSound.active)
        return;
    // The slowdown in UpdateMusic takes a share of the stored pitch, which is 0 until someone sets
    // it, so it has to start from 1.
    musicSound.SetPitch(1.0f);
    musicState.windingDown = true;
}

void SetMusicPaused(bool paused)
{
    if (musicSound.channel.IsSet())
        musicSound.SetPaused(paused);
}

void UpdateMusic(float dt)
{
    MusicState& state = musicState;
    if (state.windingDown)
    {
        musicSound.FadeVolume(dt, 0.0f, state.windDownTime + 1.25f);
        // With windDownTime 3 the span is 4, so a dt of 0.1 takes a fortieth off the current
        // pitch: 1 becomes 0.975. The steps shrink with the pitch, so the low volume ends the
        // wind-down, not a pitch of 0.
        const float span = state.windDownTime + 1.0f;
        float pitch = 0.0f;
        if (span > 0.0f)
            pitch = std::max(0.0f, musicSound.pitch - musicSound.pitch / span * dt);
        musicSound.SetPitch(pitch);
        if (musicSound.volume < 0.001f)
            state.windingDown = false;
    }
    if (state.switchPending && musicSound.data != nullptr)
    {
        musicSound.FadeVolume(dt, 0.0f, SwitchFadeTime);
        if (musicSound.volume <= 0.01f)
        {
            // A song the library lacks is silence: the old song must not play on, let
            // alone fade back in (without data the fade has no cap).
            if (state.nextSong == nullptr)
                musicSound.Stop();
            musicSound.data = state.nextSong;
            musicSound.Play();
            state.fadingIn = musicSound.data != nullptr;
            state.switchPending = false;
        }
    }
    // Runs after the switch so that a song started above gets its low volume in this same update,
    // not the cap that Play gave it.
    if (state.fadingIn)
    {
        musicSound.FadeVolume(dt, 1.0f, SwitchFadeTime);
        const float cap = musicSound.data != nullptr ? musicSound.data->maxVolume : 1.0f;
        // The fade aims at 1 but is held at the cap: with maxVolume 0.5 it ends once the volume
        // passes 0.499.
        if (musicSound.volume > cap - 0.001f)
            state.fadingIn = false;
    }
}

void ResetMusic()
{
    songs.clear();
    musicSound = Sound{};
    musicState = MusicState{};
}
