/*
 * Keeps the archetypes read from the "Entities" folder and the live entities copied from them. A
 * new entity is a copy of a loaded prototype that gets its Init hook, then goes to the pool if
 * that takes it, or else into a record listed in three orders: draw, update and name. Those orders
 * hold plain pointers to records that the managed list owns, so a record leaves the orders before
 * it is freed. Deletion is normally deferred: entities are marked isDestroyed and removed together
 * at the end of Update or Exit.
 */
#include "ecs/entity_manager/EntityManager.h"

#include "ecs/entity_manager/EntityPool.h"
#include "engine/Trace.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
// Entities with these names survive ClearEntitiesExcept even when the caller does not list them.
bool IsManager(const std::string& name)
{
    return name == "ProjectileManager" || name == "ParticleManager";
}

// One archetype file read, or null when it cannot be: the trace names the file, which the
// library's own error text does not.
std::unique_ptr<Entity> ReadArchetype(const std::string& path)
{
    try
    {
        return std::make_unique<Entity>(path);
    }
    // One damaged archetype leaves the rest of the game playable: it is skipped, and making
    // it later reports a missing archetype.
    catch (const std::exception& error)
    {
        TraceFormat("[ERROR] Archetype {} could not be read: {}", path, error.what());
        return nullptr;
    }
}
}

EntityManager& EntityManager::Get()
{
    static EntityManager instance;
    return instance;
}

void EntityManager::Init()
{
    LoadArchetypes();
    // Built in code rather than from an archetype. AddEntity calls no hooks, so Init is called
    // here, and the name is set beforehand because AddEntity copies it into the record.
    auto projectileManager = std::make_unique<Entity>();
    projectileManager->name = "ProjectileManager";
    projectileManager->AddComponent(ProjectileController{});
    projectileManager->Init();
    AddEntity(std::move(projectileManager));
}

void EntityManager::LoadArchetypes()
{
    archetypes.clear();
    archetypeStrs.clear();
    projectileArchetypeStrs.clear();
    asteroidArchetypeStrs.clear();
    if (std::filesystem::is_directory("Entities"))
        for (const auto& file : std::filesystem::recursive_directory_iterator("Entities"))
        {
            if (file.path().extension() != ".json")
                continue;
            const std::string path = file.path().generic_string();
            Trace("[Loading] Filepath > %s", path.c_str());
            auto prototype = ReadArchetype(path);
            if (prototype == nullptr)
                continue;
            const std::string stem = file.path().stem().string();
            archetypeStrs.push_back(stem);
            // The projectile test comes first, so an archetype with both components is listed only
            // as a projectile.
            if (prototype->GetComponent<Projectile>() != nullptr)
                projectileArchetypeStrs.push_back(stem);
            else if (prototype->GetComponent<Asteroid>() != nullptr)
                asteroidArchetypeStrs.push_back(stem);
            archetypes[stem] = Archetype{std::move(prototype), path};
        }
    // The folder walk's order is the file system's; the lists are in name order so that
    // a draw favouring early entries favours the same ones on every machine.
    for (auto* names : {&archetypeStrs, &projectileArchetypeStrs, &asteroidArchetypeStrs})
        std::sort(names->begin(), names->end());
    // Runs once per prototype, after all files are read. Entities copied from a prototype carry
    // the result with them and get only Init.
    for (auto& [name, archetype] : archetypes)
        archetype.prototype->Load();
}

const EntityManager::Archetype* EntityManager::FindArchetype(const std::string& name) const
{
    const auto it = archetypes.find(name);
    return it != archetypes.end() ? &it->second : nullptr;
}

std::unique_ptr<Entity> EntityManager::CreateUnmanagedEntity(const std::string& archetype, const std::string& name)
{
    const Archetype* found = FindArchetype(archetype);
    if (found == nullptr)
    {
        TraceFormat("Invalid archetype name of \"{}\" given in CreateUnmanagedEntity", archetype);
        return nullptr;
    }
    // A deep copy, so changes to the entity never reach the prototype. An empty name keeps the
    // prototype's. The caller owns the result, which is in none of the orders.
    auto entity = std::make_unique<Entity>(*found->prototype);
    if (!name.empty())
        entity->name = name;
    entity->Init();
    return entity;
}

Entity* EntityManager::MakeEntity(const std::string& archetype, const std::string& name)
{
    auto entity = CreateUnmanagedEntity(archetype, name);
    if (entity == nullptr)
    {
        TraceFormat("Archetype of name {} not found in MakeEntity", archetype);
        return nullptr;
    }
    // A pooled entity gets no managed record, so FindEntity and the draw and update walks here do
    // not see it.
    if (pool != nullptr && pool->Takes(*entity))
        return pool->Add(std::move(entity));
    return AddEntity(std::move(entity));
}

// The record keeps its own copy of the two levels and the name, which RepositionIfMoved later
// compares with the entity's. The returned pointer survives growth of the managed list, since
// record and entity both live on the heap.
Entity* EntityManager::AddEntity(std::unique_ptr<Entity> entity)
{
    auto record = std::make_unique<ManagedEntity>();
    record->zLevel = entity->zLevel;
    record->updateLevel = entity->updateLevel;
    record->name = entity->name;
    record->entity = std::move(entity);
    drawOrder.Insert(record.get());
    updateOrder.Insert(record.get());
    nameOrder.Insert(record.get());
    managed.push_back(std::move(record));
    playerShip = nullptr;
    return managed.back()->entity.get();
}

// Moves the record in just those orders whose key changed: with zLevel 1 in the record and 5 in
// the entity, only the draw order is touched. It runs after the entity's own turn in Update, so a
// new name or level is not seen by the orders before then.
void EntityManager::RepositionIfMoved(ManagedEntity* record)
{
    const Entity& entity = *record->entity;
    if (entity.zLevel != record->zLevel)
        drawOrder.Reposition(record, entity.zLevel);
    if (entity.updateLevel != record->updateLevel)
        updateOrder.Reposition(record, entity.updateLevel);
    if (entity.name != record->name)
    {
        nameOrder.Reposition(record, entity.name);
        playerShip = nullptr;
    }
}

void EntityManager::Update(float dt)
{
    // Walks a copy, since hooks may add entities and repositioning reorders the list. Entities
    // added during the walk first update on the next call. One marked destroyed by an earlier
    // entity is skipped, but its record stays allocated until DeleteDestroyed, so the copied
    // pointers hold.
    snapshot.assign(updateOrder.Items().begin(), updateOrder.Items().end());
    for (ManagedEntity* record : snapshot)
    {
        if (record->entity->isDestroyed)
            continue;
        try
        {
            record->entity->Update(dt);
        }
        catch (...)
        {
            // The entity that threw is taken out at once, so a caller that carries on does not
            // meet the same failure next frame. The rethrow ends this walk: later entities miss
            // their update, and marked ones wait for the next DeleteDestroyed.
            Remove(record);
            throw;
        }
        RepositionIfMoved(record);
    }
    DeleteDestroyed();
}

void EntityManager::Remove(ManagedEntity* record)
{
    record->entity->Release();
    drawOrder.Remove(record);
    updateOrder.Remove(record);
    nameOrder.Remove(record);
    playerShip = nullptr;
    // Last, because this frees the record that the three orders pointed to.
    std::erase_if(managed, [record](const std::unique_ptr<ManagedEntity>& m) { return m.get() == record; });
}

void EntityManager::DeleteDestroyed()
{
    const auto& inDrawOrder = drawOrder.Items();
    if (std::none_of(inDrawOrder.begin(), inDrawOrder.end(),
                     [](const ManagedEntity* m) { return m->entity->isDestroyed; }))
        return;
    // All marked entities release their channels and timers before any record is dropped, and the
    // managed list, which frees them, is erased last.
    for (ManagedEntity* record : inDrawOrder)
        if (record->entity->isDestroyed)
            record->entity->Release();
    drawOrder.RemoveDestroyed();
    updateOrder.RemoveDestroyed();
    nameOrder.RemoveDestroyed();
    playerShip = nullptr;
    std::erase_if(managed, [](const std::unique_ptr<ManagedEntity>& m) { return m->entity->isDestroyed; });
}

void EntityManager::Draw()
{
    // A button's click runs inside its entity's Draw and may make entities; they join the
    // order now and are drawn from the next frame.
    drawSnapshot.assign(drawOrder.Items().begin(), drawOrder.Items().end());
    // Taken once for the whole frame. Without a camera view the entities get null and none is
    // culled.
    const std::optional<EntityView> view = CameraView();
    for (ManagedEntity* record : drawSnapshot)
        if (!record->entity->isDestroyed)
            record->entity->Draw(view ? &*view : nullptr);
}

void EntityManager::Exit()
{
    drawSnapshot.assign(drawOrder.Items().begin(), drawOrder.Items().end());
    for (ManagedEntity* record : drawSnapshot)
    {
        record->entity->Exit();
        record->entity->isDestroyed = true;
    }
    DeleteDestroyed();
}

// With duplicate names this gives the first in name order. An entity marked destroyed is still
// found until it is deleted.
Entity* EntityManager::FindEntity(const std::string& name) const
{
    const auto [first, last] = nameOrder.EqualRange(name);
    return first != last ? (*first)->entity.get() : nullptr;
}

std::vector<Entity*> EntityManager::FindEntities(const std::string& name) const
{
    std::vector<Entity*> found;
    const auto [first, last] = nameOrder.EqualRange(name);
    for (auto it = first; it != last; ++it)
        found.push_back((*it)->entity.get());
    return found;
}

void EntityManager::ClearEntities()
{
    ClearEntitiesExcept({});
}

// Only marks the managed entities, so the walk in Update can go on over their records; the next
// DeleteDestroyed removes them. The pool is emptied whatever the keep set says.
void EntityManager::ClearEntitiesExcept(const std::set<std::string>& keep)
{
    if (pool != nullptr)
        pool->DestroyAll();
    for (const auto& record : managed)
        if (!IsManager(record->entity->name) && !keep.contains(record->entity->name))
            record->entity->isDestroyed = true;
}

Entity* EntityManager::GetPlayerShip() const
{
    // A ship marked destroyed is on its way out (the station replaces the old ship with the
    // saved one in the same frame), so it is never the player's ship.
    const auto live = [](const Entity& entity)
    { return !entity.isDestroyed && entity.GetComponent<PlayerShipController>() != nullptr; };
    // The cached pointer cannot dangle, because adding, removing or renaming a managed entity
    // clears it. The live test is repeated since the ship may have been marked destroyed or lost
    // its controller meanwhile.
    if (playerShip != nullptr && live(*playerShip))
        return playerShip;
    const auto [first, last] = nameOrder.EqualRange("PlayerShip");
    for (auto it = first; it != last; ++it)
        if (live(*(*it)->entity))
            return playerShip = (*it)->entity.get();
    playerShip = nullptr;
    // Falls back to the first live entity in draw order with a player controller, whatever its
    // name. This result is not cached, so the search is repeated on each call.
    for (ManagedEntity* record : drawOrder.Items())
        if (live(*record->entity))
            return record->entity.get();
    return nullptr;
}

// Includes entities marked destroyed but not yet deleted; pooled ones are absent.
std::vector<Entity*> EntityManager::EntitiesInDrawOrder() const
{
    std::vector<Entity*> entities;
    for (ManagedEntity* record : drawOrder.Items())
        entities.push_back(record->entity.get());
    return entities;
}
