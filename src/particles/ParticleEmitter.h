#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Emits particles into the particle buckets.
class ParticleEmitter : public ComponentBase<ParticleEmitter>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const ParticleEmitter&)
{
    j = Json::object();
}
inline void from_json(const Json&, ParticleEmitter&) {}
