/*
 * Sends projectiles from a distant circle toward the origin at a steady rate. Time earns points,
 * each spawn spends some, and the next archetype is picked as soon as one has been spent for.
 * Entries that do not name a projectile archetype are skipped, and with no usable entry the points
 * are still spent but nothing appears.
 */
#include "game/ships/turrets/ProjectileSpawner.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Random.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float SpawnDistance = 5000.0f;
constexpr float PointsPerSpawn = 1.0f;

// An unknown name and an archetype without a Projectile component both fail, so every name picked
// through this test can be spawned as a shot.
bool NamesProjectile(const std::string& name)
{
    const EntityManager::Archetype* archetype = EntityManager::Get().FindArchetype(name);
    return archetype != nullptr && archetype->prototype->GetComponent<Projectile>() != nullptr;
}
}

void ProjectileSpawner::Init(Entity&)
{
    total = static_cast<std::int32_t>(projectiles.size());
    accumulatedPoints = 0.0f;
    // The first spawn is the first projectile listed; the picks after it are random.
    currentInterval = PointsPerSpawn;
    currentProjectile.clear();
    const auto first = std::find_if(projectiles.begin(), projectiles.end(), NamesProjectile);
    if (first != projectiles.end())
        currentProjectile = *first;
}

void ProjectileSpawner::Update(Entity& owner, float dt)
{
    elapsedTime += dt;
    accumulatedPoints += dt * pointsPerSec;
    // An endless or undefined rate would keep the loop below from ever finishing.
    if (!std::isfinite(accumulatedPoints))
        accumulatedPoints = 0.0f;
    // The comparison is strict, so exactly one point is not enough. At 2 points per second and
    // steps of 0.25, the points go 0.5, 1.0, 1.5: the third step spawns and leaves 0.5. A long
    // step can spawn several.
    while (currentInterval < accumulatedPoints)
    {
        accumulatedPoints -= currentInterval;
        Spawn(owner);
        PickNext();
    }
}

void ProjectileSpawner::PickNext()
{
    currentInterval = PointsPerSpawn;
    currentProjectile.clear();
    int eligible = 0;
    for (const std::string& name : projectiles)
        eligible += NamesProjectile(name) ? 1 : 0;
    if (eligible == 0)
        return;
    // Draws a position among the usable entries only, then counts down to it. With entries A, bad,
    // B and a pick of 1, A lowers the pick to 0, the bad name is passed without counting, and B is
    // taken. A name listed twice is twice as likely.
    int pick = RandomInt(0, eligible - 1);
    for (const std::string& name : projectiles)
        if (NamesProjectile(name) && pick-- == 0)
        {
            currentProjectile = name;
            return;
        }
}

// From far out in a random direction, straight at the origin.
void ProjectileSpawner::Spawn(Entity& owner) const
{
    if (currentProjectile.empty())
        return;
    Entity* made = EntityManager::Get().MakeEntity(currentProjectile, "");
    if (made == nullptr)
        return;
    const float angle = RandomFloat(0.0f, 2.0f * std::numbers::pi_v<float>);
    const Vec2f direction{std::cos(angle), std::sin(angle)};
    // Used without a null test: the names set by Init and PickNext come from archetypes whose
    // prototype has a Projectile.
    Projectile* shot = made->GetComponent<Projectile>();
    shot->owner = &owner;
    // The minus sign turns the outward direction inward. An angle of 0 places the shot at (5000,
    // 0) with velocity (-speed, 0).
    const Vec2f velocity = direction * -shot->speed;
    if (Physics* physics = made->GetComponent<Physics>())
        physics->velocity = velocity;
    else if (PhysicsAdvanced* advanced = made->GetComponent<PhysicsAdvanced>())
        advanced->velocity = velocity;
    if (Transform* transform = made->GetComponent<Transform>())
    {
        transform->position = direction * SpawnDistance;
        transform->rotation = RotationFacing(velocity);
    }
}

constexpr auto ProjectileSpawnerFields = std::tuple{
    Field("cooldownTimer", &ProjectileSpawner::cooldownTimer), Field("pointsPerSec", &ProjectileSpawner::pointsPerSec),
    Field("projectiles", &ProjectileSpawner::projectiles),
    Field("spawnSpeedIncrease", &ProjectileSpawner::spawnSpeedIncrease), Field("levelUp", &ProjectileSpawner::levelUp)};

QUILLANE_JSON_FROM_FIELDS(ProjectileSpawner, ProjectileSpawnerFields)
