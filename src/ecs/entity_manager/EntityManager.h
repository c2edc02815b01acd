#pragma once

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityOrder.h"
#include "ecs/entity_manager/ManagedEntity.h"
#include "engine/ISystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class EntityPool;

// Owns the archetypes (prototype entities read from the "Entities" folder) and the managed
// entities, which update in ascending updateLevel and draw in ascending zLevel (equal keys
// in order of arrival), are found by name, and are deleted once destroyed.
class EntityManager : public ISystem
{
public:
    struct Archetype
    {
        std::unique_ptr<Entity> prototype;
        std::string path;
    };

    static EntityManager& Get();

    void Init() override;
    void Update(float dt) override;
    void Draw() override;
    void Exit() override;

    void LoadArchetypes();

    // A copy of the archetype, renamed unless name is empty, initialised; the caller owns
    // it. Null with a message when there is no such archetype.
    std::unique_ptr<Entity> CreateUnmanagedEntity(const std::string& archetype, const std::string& name);
    // As above, handed to the pool when the pool takes it (a projectile), else managed here.
    Entity* MakeEntity(const std::string& archetype, const std::string& name);
    // The pool that takes entities of its kind and is emptied with the world; none by default.
    void SetPool(EntityPool* entityPool) { pool = entityPool; }
    // Manages an entity made elsewhere; it is not initialised here.
    Entity* AddEntity(std::unique_ptr<Entity> entity);

    // The earliest added entity of that name, destroyed or not; null when there is none.
    Entity* FindEntity(const std::string& name) const;
    std::vector<Entity*> FindEntities(const std::string& name) const;

    // Marks every entity of the pool and every managed entity destroyed, except the
    // projectile and particle managers and the names in keep.
    void ClearEntities();
    void ClearEntitiesExcept(const std::set<std::string>& keep);

    // The first live (not destroyed) entity named "PlayerShip" with a PlayerShipController,
    // else the first live one with a controller in draw order; null when there is none.
    // Every mine and homing shot asks each frame, so the ship found by name is kept until
    // it dies or an entity joins, leaves or is renamed (a controller given to a managed
    // entity later is seen from then on).
    Entity* GetPlayerShip() const;

    const Archetype* FindArchetype(const std::string& name) const;
    // Managed entities in draw order.
    std::vector<Entity*> EntitiesInDrawOrder() const;

    // Where the camera looks, set by the composition root; none (or no function) draws every
    // entity wherever it is.
    std::function<std::optional<EntityView>()> cameraView;
    // The view the entities are drawn for this frame.
    std::optional<EntityView> CameraView() const { return cameraView ? cameraView() : std::nullopt; }
    // Visits every managed entity in draw order without allocating; the visit must not
    // add or remove entities.
    template <typename Visit>
    void ForEachEntity(Visit&& visit) const
    {
        for (ManagedEntity* record : drawOrder.Items())
            visit(*record->entity);
    }
    std::size_t Count() const { return managed.size(); }

    std::vector<std::string> archetypeStrs;
    std::vector<std::string> projectileArchetypeStrs;
    std::vector<std::string> asteroidArchetypeStrs;

private:
    EntityManager() = default;
    void RepositionIfMoved(ManagedEntity* managed);
    void Remove(ManagedEntity* managed);
    void DeleteDestroyed();

    std::unordered_map<std::string, Archetype> archetypes;
    std::vector<std::unique_ptr<ManagedEntity>> managed;
    EntityOrder<float, &ManagedEntity::zLevel> drawOrder;
    EntityOrder<float, &ManagedEntity::updateLevel> updateOrder;
    EntityOrder<std::string, &ManagedEntity::name> nameOrder;
    std::vector<ManagedEntity*> snapshot;     // the update walk's copy, kept to avoid reallocating
    std::vector<ManagedEntity*> drawSnapshot; // the same for the draw and exit walks
    mutable Entity* playerShip = nullptr;     // GetPlayerShip's last find by name, or null
    EntityPool* pool = nullptr;
};
