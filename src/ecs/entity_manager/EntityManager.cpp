#include "ecs/entity_manager/EntityManager.h"

#include <algorithm>

EntityManager& EntityManager::Get()
{
    static EntityManager instance;
    return instance;
}

void EntityManager::InsertOrdered(std::vector<Entity*>& order, Entity* entity, float Entity::*level)
{
    const auto at = std::upper_bound(order.begin(), order.end(), entity,
                                     [level](const Entity* a, const Entity* b) { return a->*level < b->*level; });
    order.insert(at, entity);
}

Entity& EntityManager::AddEntity(Entity entity)
{
    entities.push_back(std::make_unique<Entity>(std::move(entity)));
    Entity* added = entities.back().get();
    InsertOrdered(updateOrder, added, &Entity::updateLevel);
    InsertOrdered(drawOrder, added, &Entity::zLevel);
    added->Init();
    return *added;
}

void EntityManager::Update(float dt)
{
    walk.assign(updateOrder.begin(), updateOrder.end());
    for (Entity* entity : walk)
        if (!entity->isDestroyed)
            entity->Update(dt);
    DeleteDestroyed();
}

void EntityManager::DeleteDestroyed()
{
    const auto destroyed = [](const Entity* e) { return e->isDestroyed; };
    if (std::none_of(updateOrder.begin(), updateOrder.end(), destroyed))
        return;
    std::erase_if(updateOrder, destroyed);
    std::erase_if(drawOrder, destroyed);
    std::erase_if(entities, [](const std::unique_ptr<Entity>& e) { return e->isDestroyed; });
}

void EntityManager::Draw()
{
    for (Entity* entity : drawOrder)
        if (!entity->isDestroyed)
            entity->Draw();
}

void EntityManager::Exit()
{
    for (Entity* entity : updateOrder)
        entity->Exit();
}
