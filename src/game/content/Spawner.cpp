/*
 * Turns elapsed time into spawns: Update adds dt to spawnTimer and takes one spawnRate off for
 * each attempt to make an entity from a randomly picked archetype. The loop ends when the timer
 * holds less than one interval, the count reaches 0 or the frame's limit is hit. The timer and the
 * count carry over between frames.
 */
#include "game/content/Spawner.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/JsonFields.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "game/content/SpawningProperties.h"

#include <cmath>

constexpr auto SpawnerFields =
    std::tuple{Field("spawnCount", &Spawner::spawnCount), Field("spawnRate", &Spawner::spawnRate),
               Field("spawnAtPosition", &Spawner::spawnAtPosition),
               Field("destroyAfterSpawn", &Spawner::destroyAfterSpawn), Field("archetypes", &Spawner::archetypes)};

QUILLANE_JSON_FROM_FIELDS(Spawner, SpawnerFields)

void Spawner::Update(Entity& owner, float dt)
{
    if (spawnCount == 0 || archetypes.empty())
        return;
    // A rate of 0 or below would spawn forever within one frame.
    if (!(spawnRate > 0.0f))
    {
        TraceFormat("[ERROR] Spawn rate of {} in Spawner must be above 0", spawnRate);
        // A count of 0 makes later updates return early, so the error is reported once; the owner
        // is kept even with destroyAfterSpawn set.
        spawnCount = 0;
        return;
    }
    spawnTimer += dt;
    // At a rate of 0.5, a timer of 1.75 makes three spawns and keeps 0.25.
    for (int spawned = 0; spawnTimer >= spawnRate; ++spawned)
    {
        // A rate far too fast for a frame (a damaged file) makes a frame's worth and drops
        // the rest, so one frame cannot fill the memory.
        if (spawned == MaxSpawnsPerFrame)
        {
            if (!rateCutReported)
                TraceFormat("[Error] A Spawner at a rate of {} s would make more than {} a frame; the rest is dropped",
                            spawnRate, MaxSpawnsPerFrame);
            rateCutReported = true;
            // Leaves less than one interval, so the backlog doesn't return next frame.
            spawnTimer = std::fmod(spawnTimer, spawnRate);
            return;
        }
        spawnTimer -= spawnRate;
        // Counted before the entity is made, so a failed archetype uses up a spawn too.
        spawnCount -= 1;
        const std::string& archetype =
            archetypes[static_cast<std::size_t>(RandomInt(0, static_cast<int>(archetypes.size()) - 1))];
        Entity* made = EntityManager::Get().MakeEntity(archetype, "");
        if (made == nullptr)
            TraceFormat("[ERROR] Failed to spawn entity from Spawner with archetype {}", archetype);
        else if (spawnAtPosition)
        {
            const Transform* from = owner.GetComponent<Transform>();
            Transform* to = made->GetComponent<Transform>();
            if (from != nullptr && to != nullptr)
            {
                to->position = from->position;
                to->size = from->size;
                to->rotation = from->rotation;
            }
            // With this set, a later SpawningProperties::Init returns at once and leaves the
            // copied position alone.
            if (SpawningProperties* properties = made->GetComponent<SpawningProperties>())
                properties->placed = true;
        }
        if (spawnCount == 0)
        {
            if (destroyAfterSpawn)
                owner.isDestroyed = true;
            return;
        }
    }
}
