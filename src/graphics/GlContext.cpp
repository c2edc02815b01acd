/*
 * Counts GL contexts begun; zero means none has begun yet.
 */
#include "graphics/GlContext.h"

namespace
{
unsigned contexts = 0;
}

unsigned CurrentGlContext()
{
    return contexts;
}

void BeginGlContext()
{
    ++contexts;
}
