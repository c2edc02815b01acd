#include "particles/ParticleController.h"

#include "ecs/ComponentException.h"

std::unique_ptr<Component> ParticleController::Clone() const
{
    throw ComponentException("ParticleController should not be copied.");
}
