#pragma once

// The one way the game includes miniaudio, so every file sees the same configuration (these
// options change the layout of miniaudio's structures). The resource manager is left out:
// the audio library decodes and caches sounds itself, and without it miniaudio starts no
// loader thread, so loading is synchronous and deterministic.
#define MA_NO_RESOURCE_MANAGER
#define MA_NO_ENCODING
#define MA_NO_GENERATION

#include <miniaudio.h>
