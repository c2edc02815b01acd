#pragma once

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityPool.h"
#include "engine/ISystem.h"
#include "graphics/ProjectileInstance.h"
#include "graphics/TextureUnits.h"
#include "physics/ProjectileColliderInfo.h"
#include "physics/ProjectileContacts.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class InstanceBuffer;
struct Texture;

// The pool of projectiles in flight. Not a listed engine system: the "ProjectileManager"
// entity's controller drives it from that entity's place in the update and draw order.
class ProjectileManager : public ISystem, public EntityPool
{
public:
    static ProjectileManager& Get();

    void Init() override;
    // Moves and ages every projectile, collides them with each other and with the ships'
    // hulls, then frees those destroyed.
    void Update(float dt) override;
    // All projectiles with a sprite in one instanced call: each names its image by bindless
    // handle, or by texture unit where the driver has no bindless textures (a second call
    // only past sixteen images). K toggles them; the collider view marks every collider.
    void Draw() override;
    void Exit() override;

    // Takes a projectile entity into the pool.
    Entity* AddProjectile(std::unique_ptr<Entity> projectile);
    // Marks every projectile in flight destroyed.
    void DestroyAll() override;

    // The pool takes every entity with a Projectile component.
    bool Takes(const Entity& entity) const override;
    Entity* Add(std::unique_ptr<Entity> entity) override { return AddProjectile(std::move(entity)); }

    const std::vector<std::unique_ptr<Entity>>& Projectiles() const { return projectiles; }
    const std::vector<ProjectileColliderInfo>& Colliders() const { return colliders; }

    bool visible = true;
    double lastUpdateSeconds = 0.0; // how long the last Update took, for the developer tools
    int lastDrawCalls = 0;          // instanced calls of the last Draw

private:
    ProjectileManager() = default;
    void DrawSprites();
    void DrawThroughTextureUnits();
    void DrawInstances();
    void DrawColliders() const;
    void PlaceNewColliders();
    void FreeDestroyed();

    std::vector<std::unique_ptr<Entity>> projectiles;
    std::vector<ProjectileColliderInfo> colliders; // sorted by cell after each update
    std::vector<std::uint64_t> cellKeys;           // the colliders' cell keys, for the binary search
    std::vector<CellRun> cellRuns;                 // scratch of the pair pass
    std::size_t placedColliders = 0;               // colliders before this index have been placed
    std::vector<Entity*> shipScratch;              // reused by the ship pass
    std::unique_ptr<InstanceBuffer> buffer;
    std::vector<std::pair<const Texture*, ProjectileInstance>> batch; // without bindless: records by image
    std::vector<ProjectileInstance> instances;
    // Without bindless textures: the images bound to the units, and the shots still to draw.
    const Texture* boundImages[InstanceTextureUnits] = {};
    std::vector<std::uint32_t> pending;
    std::vector<std::uint32_t> deferred;
};
