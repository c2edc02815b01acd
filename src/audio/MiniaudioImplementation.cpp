// miniaudio's implementation, compiled once on its own: it is large and slow to build, and
// its own warnings are not ours to fix.
#define MINIAUDIO_IMPLEMENTATION
#include "audio/Miniaudio.h"
