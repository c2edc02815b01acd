#pragma once

#include <memory>

class Entity;

// Entities a pool keeps apart from the managed list (the projectile pool, which updates and
// draws its shots in one go). The entity manager hands it the entities it takes as they are
// made, and empties it when the world is cleared.
class EntityPool
{
public:
    virtual ~EntityPool() = default;
    // Whether a new entity belongs in the pool.
    virtual bool Takes(const Entity& entity) const = 0;
    // Takes the entity over; the pool's own pointer to it.
    virtual Entity* Add(std::unique_ptr<Entity> entity) = 0;
    // Marks every entity in the pool destroyed.
    virtual void DestroyAll() = 0;
};
