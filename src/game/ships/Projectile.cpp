/*
 * Copies a projectile's four data members and stores three of them as JSON.
 */
#include "game/ships/Projectile.h"

// The base class is not named here, so it is default-constructed, not copied.
Projectile::Projectile(const Projectile& other)
    : owner(other.owner), speed(other.speed), lifeTime(other.lifeTime), damage(other.damage)
{
}

Projectile& Projectile::operator=(const Projectile& other)
{
    owner = other.owner;
    speed = other.speed;
    lifeTime = other.lifeTime;
    damage = other.damage;
    return *this;
}

void to_json(Json& j, const Projectile& projectile)
{
    // The owner is not written, so reading leaves the projectile's current owner in place.
    j = Json::object();
    j["speed"] = projectile.speed;
    j["damage"] = projectile.damage;
    j["lifeTime"] = projectile.lifeTime;
}

void from_json(const Json& j, Projectile& projectile)
{
    ReadIfPresent(j, "speed", projectile.speed);
    ReadIfPresent(j, "damage", projectile.damage);
    ReadIfPresent(j, "lifeTime", projectile.lifeTime);
}
