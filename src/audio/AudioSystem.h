#pragma once

#include "engine/ISystem.h"

// Sound effects, groups and music.
class AudioSystem : public ISystem
{
public:
    static AudioSystem& Get();

private:
    AudioSystem() = default;
};
