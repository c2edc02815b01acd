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

// Seconds of gameplay time that particles age by; it stands still while paused.
extern float particleTime;

// Removes every particle at once and restarts the particle clock; every scene switch
// calls it so nothing of the old scene survives.
void ClearParticles();
