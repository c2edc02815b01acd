/*
 * Turns a turret's timing into projectiles. TurretUpdate and SimulateShoot count timeUntilNext
 * down and, for every shot that falls due, draw one projectile entry by weight, spawn the shot and
 * then push the timer forward. The state between calls lives in the TurretInstance, while the
 * shared definition is only read. Rotation 0 points along +y and grows towards +x, so a heading is
 * (sin, cos) throughout.
 */
#include "game/ships/turrets/TurretFiring.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "game/RunState.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretInstance.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float SimulationStep = 0.016666668f;

// Symmetric about zero, so a spread of 0.1 turns a projectile by up to 0.1 radians either way.
float Random()
{
    return RandomFloat(-1.0f, 1.0f);
}

// The timing after a shot: the next shot of the burst, or the start of the next burst.
void AdvanceBurst(TurretInstance& turret, const TurretDefinition& definition)
{
    // With burstShots 3 the count starts at 2: two shots are each followed by the burst spacing,
    // the third by the full cooldown, which sets the count back to 2.
    if (turret.burstShotsLeft > 0)
    {
        --turret.burstShotsLeft;
        // A negative spacing would keep the firing loop from ever catching up.
        turret.timeUntilNext += std::max(0.0f, definition.burstCooldownTimer);
    }
    else
    {
        // A burstShots of 0 or 1 leaves nothing to count down, so every shot is followed by the
        // cooldown.
        turret.burstShotsLeft = definition.burstShots - 1;
        turret.timeUntilNext += definition.cooldownTimer;
    }
}

// The entry is drawn once per shot, so all projectiles of one shot are of the same kind. Null
// means that none was chosen or made.
Entity* FireOnce(const TurretDefinition& definition, const Transform& shooter, Entity* shooterEntity,
                 float damageMultiplier, float speedMultiplier)
{
    const ProjectileEntry* entry = ChooseProjectile(definition);
    if (entry == nullptr)
        return nullptr;
    return Shoot(definition, *entry, shooter, shooterEntity, damageMultiplier, speedMultiplier);
}
}

const ProjectileEntry* ChooseProjectile(const TurretDefinition& definition)
{
    float total = 0.0f;
    for (const ProjectileEntry& entry : definition.projectiles)
        total += entry.weight;
    // Weights 1 and 3 give a total of 4; a draw of 2.5 leaves 1.5 after the first entry and -1.5
    // after the second, which is therefore chosen.
    float d = RandomFloat(0.0f, total);
    const ProjectileEntry* chosen = nullptr;
    for (const ProjectileEntry& entry : definition.projectiles)
    {
        const EntityManager::Archetype* archetype = EntityManager::Get().FindArchetype(entry.name);
        if (archetype == nullptr)
        {
            TraceFormat("Invalid projectile name of {}. Not spawning projectile", entry.name);
            return nullptr;
        }
        if (archetype->prototype->GetComponent<Projectile>() == nullptr)
            continue;
        chosen = &entry;
        d -= entry.weight;
        if (d <= 0.0f)
            break;
    }
    return chosen;
}

Entity* Shoot(const TurretDefinition& definition, const ProjectileEntry& entry, const Transform& shooter,
              Entity* shooterEntity, float damageMultiplier, float speedMultiplier)
{
    const Vec2f p = shooter.position;
    const Vec2f s = shooter.size;
    const float theta = shooter.rotation;
    const int n = definition.projectilesPerShot;

    float a = theta;
    if (definition.collectiveSpread != 0.0f)
        a += Random() * definition.collectiveSpread;
    const float k = definition.scaleSidewaysBySize ? s.x : 1.0f;
    // Perpendicular to the shot's heading, taken after the collective spread but before the fan
    // shifts a, so the row stays square to the shot as a whole.
    const Vec2f right = Vec2f(std::cos(a), -std::sin(a)) * k;
    Vec2f offset;
    if (definition.horizontalCollectiveSpread != 0.0f)
        offset = right * (Random() * definition.horizontalCollectiveSpread);
    if (n > 1)
    {
        // Starts the fan half its width to one side: three projectiles 0.1 apart head for a - 0.1,
        // a and a + 0.1.
        a -= static_cast<float>(n - 1) * definition.separation * 0.5f;
        offset -= right * (definition.horizontalSeparation * static_cast<float>(n - 1) * 0.5f);
    }
    const float c = std::cos(theta);
    const float sn = std::sin(theta);
    // The offset is scaled by the shooter's size and turned by its own rotation, not by the spread
    // heading. With size (2, 2) and offset (0, 0.5) the muzzle lies 1 unit along +y at rotation 0,
    // and 1 unit along +x at a quarter turn.
    const Vec2f muzzle = p + Vec2f(c * definition.spawnOffset.x * s.x + sn * definition.spawnOffset.y * s.y,
                                   c * definition.spawnOffset.y * s.y - sn * definition.spawnOffset.x * s.x);

    Entity* last = nullptr;
    for (int i = 0; i < n; ++i)
    {
        Entity* made = EntityManager::Get().MakeEntity(entry.name, "");
        if (made == nullptr)
        {
            TraceFormat("Projectile of name {} not found in SpawnEdgeToMid", entry.name);
            continue;
        }
        last = made;
        // The entry must name an archetype with a Projectile component, as those picked by
        // ChooseProjectile do.
        Projectile* projectile = made->GetComponent<Projectile>();
        projectile->owner = shooterEntity;
        projectile->damage *= entry.damageMultiplier * damageMultiplier;
        projectile->speed *= entry.speedMultiplier * speedMultiplier;
        projectile->lifeTime *= entry.lifeTimeMultiplier;

        Transform* transform = made->GetComponent<Transform>();
        const float heading = a + Random() * definition.spread;
        const Vec2f velocity = Vec2f(std::sin(heading), std::cos(heading)) * projectile->speed;
        if (transform != nullptr)
        {
            transform->position = muzzle + offset + right * (definition.horizontalSpread * Random());
            // Taken from the velocity rather than the heading, so a negative speed turns the
            // projectile the way it flies.
            transform->rotation = std::atan2(velocity.x, velocity.y);
        }
        if (Physics* physics = made->GetComponent<Physics>())
            physics->velocity = velocity;
        else if (PhysicsAdvanced* advanced = made->GetComponent<PhysicsAdvanced>())
            advanced->velocity = velocity;

        if (definition.horizontalSeparation != 0.0f)
            offset += right * (definition.horizontalSeparation * 0.5f);
        if (definition.separation != 0.0f)
            a += definition.separation;
    }
    return last;
}

void TurretUpdate(TurretInstance& turret, Transform shooter, float dt, Entity* shooterEntity, float damageMultiplier,
                  float speedMultiplier)
{
    const TurretDefinition* definition = turret.definition;
    // The cooldown must be positive, or the loop below would never end; the negated test also
    // stops a NaN.
    if (definition == nullptr || turret.disabled || (!launched && !turret.alwaysFire) ||
        !(definition->cooldownTimer > 0.0f))
        return;
    shooter.rotation += turret.rotation;
    turret.timeUntilNext -= dt;
    // The overshoot carries over, so the rate of fire does not depend on the frame length: with
    // 0.125 left, a dt of 0.5 and a cooldown of 0.25, two shots fire and 0.125 remains.
    while (turret.timeUntilNext <= 0.0f)
    {
        FireOnce(*definition, shooter, shooterEntity, damageMultiplier, speedMultiplier);
        AdvanceBurst(turret, *definition);
    }
}

void SimulateShoot(TurretInstance& turret, Transform shooter, float seconds, float damageMultiplier,
                   float speedMultiplier)
{
    const TurretDefinition* definition = turret.definition;
    if (definition == nullptr || turret.disabled || !(definition->cooldownTimer > 0.0f))
        return;
    shooter.rotation += turret.rotation;
    for (float left = seconds; left > 0.0f; left -= SimulationStep)
    {
        turret.timeUntilNext -= SimulationStep;
        while (turret.timeUntilNext <= 0.0f)
        {
            Entity* made = FireOnce(*definition, shooter, nullptr, damageMultiplier, speedMultiplier);
            // The timer must move on before the null check, or a shot without a projectile would
            // repeat forever.
            AdvanceBurst(turret, *definition);
            if (made == nullptr)
            {
                Trace("Projectile not found in SimulateShoot");
                continue;
            }
            if (!made->pause)
                made->Update(left);
        }
    }
}
