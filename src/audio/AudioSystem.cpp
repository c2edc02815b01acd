#include "audio/AudioSystem.h"

AudioSystem& AudioSystem::Get()
{
    static AudioSystem instance;
    return instance;
}
