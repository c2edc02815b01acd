/*
 * Carries a ship from loading through its frames to its release. Load repairs the tiles and
 * derives edges and mass, Init readies the sounds and the exhaust's starting position, and Update
 * then works in a fixed order: edge tiles, the destroyed flag, the systems of a living ship, mass,
 * sound and collision flags. A destroyed ship skips turrets, exhaust and timers but still has its
 * mass and flags kept current.
 */
#include "ecs/ComponentException.h"
#include "ecs/Entity.h"
#include "engine/Trace.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/HullRenderer.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipExhaust.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/ShipPorts.h"
#include "game/ships/ShipTurrets.h"
#include "graphics/TextureCache.h"

namespace
{
// The ship writes the acceleration that the physics step of the same frame must see, so
// its PhysicsAdvanced has to come after it. Returns whether one is present.
bool CheckPhysicsOrder(const Entity& owner)
{
    // The component count stands for "no Ship seen yet", so a PhysicsAdvanced met before any Ship
    // also satisfies i < shipAt below and throws.
    std::size_t shipAt = owner.components.size();
    for (std::size_t i = 0; i < owner.components.size(); ++i)
    {
        const std::size_t type = owner.components[i].index();
        if (type == ComponentIndex<Ship> && shipAt == owner.components.size())
            shipAt = i;
        if (type == ComponentIndex<PhysicsAdvanced>)
        {
            if (i < shipAt)
                throw ComponentException("The PhysicsAdvanced component must be after the Ship component");
            return true;
        }
    }
    return false;
}
}

void Ship::Load(Entity& owner)
{
    savedBoosterColours = {engineBooster.colorBegin, engineBooster.colorEnd};
    const bool hasPhysics = CheckPhysicsOrder(owner);
    for (auto& [cell, tile] : buildings)
    {
        tile.damageFrame = DamageFrame(tile.type, tile.health);
        const float maximum = buildingHealth.at(tile.type);
        // Zero health is read as "not given" and becomes full health; anything above the type's
        // maximum is cut down to it.
        if (tile.health == 0.0f || tile.health > maximum)
            tile.health = maximum;
        tile.owner = &owner;
    }
    RecomputeEdgeTiles();
    RecomputeMass(TransformOf(owner));
    if (spriteSheet.texture == nullptr)
        spriteSheet.texture = GetTexture(DefaultSpriteSheetPath, SpriteSheetColumns, SpriteSheetRows, true);
    thrusterSound.priority = 10;
    tileHitSound.priority = 15;
    tileDestroyedSound.priority = 1;
    if (hasPhysics)
        return;
    // Last, because adding a component moves this one.
    Trace("There should be a PhysicsAdvanced if there is a Ship");
    owner.AddComponent(PhysicsAdvanced{});
}

void Ship::Release()
{
    // A sound added to Ship needs an entry here too, or this leaves it unreleased.
    for (Sound* sound : {&thrusterSound, &boosterSound, &boostDeniedSound, &tileHitSound, &tileDestroyedSound,
                         &generatorDestroyedSound, &explosionSound, &enemyDestroyedSound})
        sound->Release();
}

void Ship::Init(Entity& owner)
{
    for (auto& [cell, tile] : buildings)
        tile.owner = &owner;
    thrusterSound.priority = 10;
    tileHitSound.priority = 15;
    tileDestroyedSound.priority = 1;
    if (owner.GetComponent<PlayerShipController>() != nullptr)
    {
        // The engine loops skip their attack and tail so the seam cannot be heard.
        thrusterSound.SetLoopPoints();
        boosterSound.SetLoopPoints();
        thrusterSound.Play();
        thrusterSound.FadeVolume(0.0f, 0.0f, 0.0f);
        boosterSound.Stop();
    }
    const Vec2f position = TransformOf(owner).position;
    lastPosition = position;
    // Starting at the ship's own position keeps the first particles from being spread along a path
    // from wherever the emitter was before.
    engineBooster.lastPosition = position;
    engineBooster.hasLastPosition = true;
    engineBooster.isEnabled = true;
}

void Ship::Update(Entity& owner, float dt)
{
    const bool player = owner.GetComponent<PlayerShipController>() != nullptr;
    if (player)
    {
        thrusterSound.SetPaused(destroyed);
        if (destroyed)
            boosterSound.Stop();
    }
    // Must precede RunExhaust, which looks up each edge tile with at() and would throw on a cell
    // whose tile has since been removed.
    RecomputeEdgeTiles();
    // Losing the control room destroys the ship for good; only a scene that revives the
    // ship on purpose clears the flag.
    if (!buildings.contains({0, 0}))
        destroyed = true;
    if (!destroyed)
    {
        RecomputeDamageFrames();
        UpdateShipTurrets(owner, *this, dt);
        RunExhaust(owner, *this, dt);
        tileHitCooldown -= dt;
        tileBreakCooldown -= dt;
        generatorBreakCooldown -= dt;
        // Runs on past zero, since the negative part measures the cooldown. Like the sound
        // cooldowns above, it stands still while the ship is destroyed.
        boostTimer -= dt;
    }
    // Done for a destroyed ship as well, because the centre of mass is in world coordinates and
    // goes stale as the ship moves.
    RecomputeMass(TransformOf(owner));
    if (player)
        FadeThruster(owner, dt);
    // Shifting the flag keeps a contact known for one more frame, which is what
    // ApplyRotationalThrust checks before it lets the ship spin.
    collidedLastFrame = collidedThisFrame;
    collidedThisFrame = false;
    if (!player)
    {
        // The flag lets the sound play once per destruction; a revived ship clears it and can be
        // heard dying again.
        if (destroyed && !enemyDeathSoundPlayed)
        {
            enemyDestroyedSound.Play();
            enemyDeathSoundPlayed = true;
        }
        else if (!destroyed)
            enemyDeathSoundPlayed = false;
    }
}

// Has to run after RunExhaust, which unpauses the loop in each frame without a boost; the pause at
// the end silences it again once the volume is below 0.1.
void Ship::FadeThruster(Entity& owner, float dt)
{
    const PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    const bool thrusting = physics != nullptr && (physics->acceleration.x != 0.0f || physics->acceleration.y != 0.0f ||
                                                  physics->rotationalAcceleration != 0.0f);
    if (thrusting)
        thrusterSound.FadeVolume(dt, 0.4f, 0.05f);
    else
        thrusterSound.FadeVolume(dt, 0.0f, 0.1f);
    if (thrusterSound.volume < 0.1f)
        thrusterSound.SetPaused(true);
}

void Ship::Draw(Entity& owner)
{
    DrawHull(owner, *this);
    DrawPorts(owner, *this);
}
