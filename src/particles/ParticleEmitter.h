#pragma once

#include "ecs/Component.h"

// Emits particles into the particle buckets.
class ParticleEmitter : public ComponentBase<ParticleEmitter>
{
};
