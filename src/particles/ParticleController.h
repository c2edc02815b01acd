#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Draws one particle bucket from its place in the entity order.
// It stands for an engine-wide pool, so it refuses to be cloned; an entity holding it
// still copies normally.
class ParticleController : public Component
{
public:
    std::unique_ptr<Component> Clone() const override;
    // Draws the particle bucket of the owner's zLevel.
    void Draw(Entity& owner) override;
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const ParticleController&)
{
    j = Json::object();
}
inline void from_json(const Json&, ParticleController&)
{
}
