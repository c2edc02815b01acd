#pragma once

// Pauses or resumes the music channel, if a song is playing, to match the pause menu.
void SetMusicPaused(bool paused);
