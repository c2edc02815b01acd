#pragma once

#include "audio/Sound.h"

// The three sounds every button shares: hover, accept and deny.
struct ButtonSounds
{
    Sound hover;
    Sound accept;
    Sound deny;
};
extern ButtonSounds buttonSounds;

// Loads the three sounds the first time a button needs them.
void InitButtonSounds();
