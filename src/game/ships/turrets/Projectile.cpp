/*
 * Gives a shot its body, its life span and its JSON form. Load fills in a missing physics or
 * collider component, and Update counts the life down. An expired shot is only marked here; the
 * pool frees it at the end of its own pass.
 */
#include "game/ships/turrets/Projectile.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "engine/Trace.h"

void Projectile::Load(Entity& owner)
{
    // Adding a component moves this one, so nothing here touches the projectile's fields.
    if (owner.GetComponent<Physics>() == nullptr && owner.GetComponent<PhysicsAdvanced>() == nullptr)
    {
        Trace("There should be a Physics or PhysicsAdvanced if there is a Projectile");
        owner.AddComponent(Physics{});
    }
    if (owner.GetComponent<CircleCollider>() == nullptr)
    {
        Trace("There should be a CircleCollider if there is a Projectile");
        owner.AddComponent(CircleCollider{});
    }
}

void Projectile::Update(Entity& owner, float dt)
{
    // With lifeTime 2 and steps of 0.5 the shot is marked on the fourth update, when exactly zero
    // is reached.
    lifeTime -= dt;
    if (lifeTime <= 0.0f)
        owner.isDestroyed = true;
}

Projectile::Projectile(const Projectile& other)
    : owner(other.owner), speed(other.speed), lifeTime(other.lifeTime), damage(other.damage)
{
}

// Written by hand because a mutex cannot be assigned; the target keeps its own. A new field must
// be added here and in the copy constructor.
Projectile& Projectile::operator=(const Projectile& other)
{
    owner = other.owner;
    speed = other.speed;
    lifeTime = other.lifeTime;
    damage = other.damage;
    return *this;
}

// The shooter is not among the fields: it is a pointer, set at run time.
constexpr auto ProjectileFields = std::tuple{Field("speed", &Projectile::speed), Field("damage", &Projectile::damage),
                                             Field("lifeTime", &Projectile::lifeTime)};

QUILLANE_JSON_FROM_FIELDS(Projectile, ProjectileFields)
