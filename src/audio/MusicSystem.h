#pragma once

#include "audio/Sound.h"
#include "audio/SoundData.h"

#include <string>

// The one music channel, switched between the named songs of "Audio/MusicLibrary.json".
extern Sound musicSound;

// Where the music is between songs; driven by UpdateMusic once per frame.
struct MusicState
{
    SoundData* nextSong = nullptr;
    bool switchPending = false; // the current song fades out, then nextSong starts
    bool fadingIn = false;
    bool windingDown = false; // the song slows and fades away after the player's ship is lost
    float windDownTime = 3.0f;
};
extern MusicState musicState;

inline constexpr const char* MusicLibraryPath = "Audio/MusicLibrary.json";

// Reads the song list: an array (or object) of {"name", "filepath", "groupName", "stream",
// "looping", "maxVolume"}. A file that cannot be opened or parsed is reported once and leaves
// no songs; an entry that cannot be read is reported and skipped. Replaces any songs known.
void LoadMusicLibrary();

// The song of that name, or null.
SoundData* FindSong(const std::string& name);

// Starts the named song, fading in. The song already playing goes on undisturbed; another
// one fades the current song out first.
void PlaySong(const std::string& name);

// Slows the playing song to a halt while it fades away.
void WindDownMusic();

// Pauses or resumes the music channel, if a song is playing, to match the pause menu.
void SetMusicPaused(bool paused);

// One frame of the music transitions; the audio system calls it.
void UpdateMusic(float dt);

// Forgets the songs and the music state (the audio engine is going away).
void ResetMusic();
