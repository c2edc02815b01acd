#include "audio/MusicSystem.h"

void SetMusicPaused(bool paused)
{
    // No song plays until the music library is loaded, so there is nothing to hold yet.
    (void)paused;
}
