#pragma once

#include "engine/ISystem.h"

// The particle buffers and their emission.
class ParticleManager : public ISystem
{
public:
    static ParticleManager& Get();

private:
    ParticleManager() = default;
};
