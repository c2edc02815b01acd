#include "particles/ParticleManager.h"

ParticleManager& ParticleManager::Get()
{
    static ParticleManager instance;
    return instance;
}
