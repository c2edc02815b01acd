#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

#include <mutex>

// A shot in flight, owned by the projectile pool. damage doubles as its remaining hit
// points: hits subtract from it.
class Projectile : public ComponentBase<Projectile>
{
public:
    Entity* owner = nullptr; // the shooting entity; null for enemy and hazard shots
    float speed = 100.0f;
    float lifeTime = 2.0f; // seconds left
    float damage = 1.0f;
    std::mutex hitMutex; // held while a ship hit changes damage

    // Adds the Physics that moves it and the collider that hits, when the file gave none.
    void Load(Entity& owner) override;
    // Ages the shot; it is destroyed when its life runs out.
    void Update(Entity& owner, float dt) override;

    Projectile() = default;
    // A copy is a new shot: it takes the values, never the lock.
    Projectile(const Projectile& other);
    Projectile& operator=(const Projectile& other);
};

// {"speed", "damage", "lifeTime"}.
void to_json(Json& j, const Projectile& projectile);
void from_json(const Json& j, Projectile& projectile);
