#pragma once

class Entity;
class Transform;
struct ProjectileEntry;
struct TurretDefinition;
struct TurretInstance;

// The projectile of the next shot, drawn by weight among the entries whose archetype is a
// projectile. Null for a definition without entries, and when an entry names no archetype
// at all (logged; the shot is abandoned).
const ProjectileEntry* ChooseProjectile(const TurretDefinition& definition);

// One shot: projectilesPerShot projectiles fanned by separation and set in a row by
// horizontalSeparation, each with its own spread, from the muzzle of the shooter. Returns
// the last projectile made, or null.
Entity* Shoot(const TurretDefinition& definition, const ProjectileEntry& entry, const Transform& shooter,
              Entity* shooterEntity, float damageMultiplier, float speedMultiplier);

// Advances the turret's timing by dt and fires every shot that fell due, bursts included.
// Turrets hold fire before launch unless alwaysFire is set.
void TurretUpdate(TurretInstance& turret, Transform shooter, float dt, Entity* shooterEntity, float damageMultiplier,
                  float speedMultiplier);

// Runs a turret for the given seconds in 1/60 s steps before anyone sees it, moving each
// projectile on by the time left, so a hazard field starts already full.
void SimulateShoot(TurretInstance& turret, Transform shooter, float seconds, float damageMultiplier,
                   float speedMultiplier);
