#include "particles/ParticleManager.h"

float particleTime = 0.0f;

ParticleManager& ParticleManager::Get()
{
    static ParticleManager instance;
    return instance;
}

void ClearParticles()
{
    particleTime = 0.0f;
}
