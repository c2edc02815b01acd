#pragma once

#include "ecs/entity_manager/EntityManager.h"

// The component of the entity with this name, or null when there is no such entity or it
// has no component of that type: how scenes reach the elements their archetypes made.
template <typename Component>
Component* FindNamed(const char* name)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    return entity != nullptr ? entity->GetComponent<Component>() : nullptr;
}
