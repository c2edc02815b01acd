#pragma once

#include "ecs/Entity.h"
#include "engine/ISystem.h"

#include <memory>
#include <vector>

// Owns the managed entities: updates them in ascending updateLevel, draws them in
// ascending zLevel (ties keep the order of arrival) and deletes destroyed ones after the
// update pass.
class EntityManager : public ISystem
{
public:
    static EntityManager& Get();

    void Update(float dt) override;
    void Draw() override;
    void Exit() override;

    // Takes the entity into the managed set and initialises it.
    Entity& AddEntity(Entity entity);
    std::size_t Count() const { return entities.size(); }

private:
    EntityManager() = default;
    void InsertOrdered(std::vector<Entity*>& order, Entity* entity, float Entity::*level);
    void DeleteDestroyed();

    std::vector<std::unique_ptr<Entity>> entities;
    std::vector<Entity*> updateOrder;
    std::vector<Entity*> drawOrder;
    std::vector<Entity*> walk; // the update pass walks a snapshot, so hooks may add entities
};
