#pragma once

#include "ecs/entity_manager/ManagedEntity.h"

#include <algorithm>
#include <vector>

// Managed entities sorted by one of their keys; equal keys keep their order of arrival
// (a newcomer goes after its equals).
template <typename Key, Key ManagedEntity::*SortKey>
class EntityOrder
{
public:
    void Insert(ManagedEntity* managed)
    {
        const Key& key = managed->*SortKey;
        const auto at = std::upper_bound(items.begin(), items.end(), key,
                                         [](const Key& k, const ManagedEntity* m) { return k < m->*SortKey; });
        items.insert(at, managed);
    }

    // Gives the entity a new key and moves it after its new equals.
    void Reposition(ManagedEntity* managed, const Key& key)
    {
        items.erase(std::find(items.begin(), items.end(), managed));
        managed->*SortKey = key;
        Insert(managed);
    }

    void RemoveDestroyed()
    {
        std::erase_if(items, [](const ManagedEntity* m) { return m->entity->isDestroyed; });
    }

    void Remove(const ManagedEntity* managed)
    {
        std::erase(items, managed);
    }

    // The entities whose key equals the given one, in arrival order.
    auto EqualRange(const Key& key) const
    {
        const auto first = std::lower_bound(items.begin(), items.end(), key,
                                            [](const ManagedEntity* m, const Key& k) { return m->*SortKey < k; });
        const auto last = std::upper_bound(first, items.end(), key,
                                           [](const Key& k, const ManagedEntity* m) { return k < m->*SortKey; });
        return std::pair{first, last};
    }

    const std::vector<ManagedEntity*>& Items() const { return items; }

private:
    std::vector<ManagedEntity*> items;
};
