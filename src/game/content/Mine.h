#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

struct Texture;

// A proximity mine: once the player ship comes within reach its fuse burns down and it
// explodes, damaging the tiles around it.
class Mine : public ComponentBase<Mine>
{
public:
    float triggerRadius = 0.0f; // reach beyond the player ship's bounding radius
    float timer = 0.0f;         // fuse in seconds, burning once triggered
    float damage = 0.0f;        // health taken from each tile in the blast
    float explosionRadius = 0.0f;

    float initialTimer = 0.0f;
    bool triggered = false;          // never clears
    Texture* armedTexture = nullptr; // shared, owned by the texture cache

    void Init(Entity& owner) override;
    // Watches for the player ship; once triggered the fuse burns and the mine shakes ever
    // harder until it blows.
    void Update(Entity& owner, float dt) override;
    // Sound, camera shake and smoke; every tile of the player's ship in reach but the
    // control room takes the damage (none on an immortal ship), and what breaks is refunded.
    void Explode(Entity& owner);
};

// {"triggerRadius", "timer", "damage", "explosionRadius"}.
void to_json(Json& j, const Mine& mine);
void from_json(const Json& j, Mine& mine);
