#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Drives the projectile pool from its place in the entity order.
// It stands for an engine-wide pool, so it refuses to be cloned; an entity holding it
// still copies normally.
class ProjectileController : public Component
{
public:
    std::unique_ptr<Component> Clone() const override;
    void Init(Entity& owner) override;
    void Update(Entity& owner, float dt) override;
    void Draw(Entity& owner) override;
    void Exit(Entity& owner) override;
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const ProjectileController&)
{
    j = Json::object();
}
inline void from_json(const Json&, ProjectileController&)
{
}
