/*
 * Numbers each context as it begins, from 1, so 0 matches no begun context.
 */
#include "graphics/GlContext.h"

namespace
{
unsigned contexts = 0;
bool ready = false;
}

unsigned CurrentGlContext()
{
    return contexts;
}

void BeginGlContext()
{
    ++contexts;
    ready = true;
}

void EndGlContext()
{
    ready = false;
}

bool GlReady()
{
    return ready;
}
