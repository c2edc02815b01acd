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

// The same, but null also for an entity destroyed this frame and not yet deleted: an element
// being rebuilt is reached through its new entity only.
template <typename Component>
Component* FindLiveNamed(const char* name)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    return entity != nullptr && !entity->isDestroyed ? entity->GetComponent<Component>() : nullptr;
}

// Shows or hides the named element of this type, when there is one.
template <typename Element>
void SetNamedHidden(const char* name, bool hidden)
{
    if (Element* element = FindNamed<Element>(name))
        element->hidden = hidden;
}
