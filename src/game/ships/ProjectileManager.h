#pragma once

#include "ecs/Entity.h"
#include "engine/ISystem.h"
#include "graphics/ProjectileInstance.h"

#include <memory>
#include <utility>
#include <vector>

class InstanceBuffer;
struct Texture;

// The pool of projectiles in flight. Not a listed engine system: the "ProjectileManager"
// entity's controller drives it from that entity's place in the update and draw order.
class ProjectileManager : public ISystem
{
public:
    static ProjectileManager& Get();

    void Init() override;
    // Moves and ages every projectile, then frees those destroyed.
    void Update(float dt) override;
    // All projectiles with a sprite: one instanced call with bindless textures, one per
    // image without.
    void Draw() override;
    void Exit() override;

    // Takes a projectile entity into the pool.
    Entity* AddProjectile(std::unique_ptr<Entity> projectile);
    // Marks every projectile in flight destroyed.
    void DestroyAll();

    const std::vector<std::unique_ptr<Entity>>& Projectiles() const { return projectiles; }

    bool visible = true;

private:
    ProjectileManager() = default;
    void DrawBatch(const Texture* texture, const ProjectileInstance* instances, std::size_t count);

    std::vector<std::unique_ptr<Entity>> projectiles;
    std::unique_ptr<InstanceBuffer> buffer;
    std::vector<std::pair<const Texture*, ProjectileInstance>> batch; // reused every draw
    std::vector<ProjectileInstance> instances;
};
