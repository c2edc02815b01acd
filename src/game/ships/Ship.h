#pragma once

#include "audio/Sound.h"
#include "ecs/Component.h"
#include "engine/Color.h"
#include "engine/Json.h"
#include "engine/Vec2.h"
#include "game/economy/AugmentList.h"
#include "game/ships/Building.h"
#include "game/ships/DefaultSound.h"
#include "game/ships/OutlineMap.h"
#include "game/ships/TileCoordinates.h"
#include "graphics/Sprite.h"
#include "particles/ParticleEmitter.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Transform;

// A ship: a sparse grid of typed tiles in the ship's own frame, and what the grid makes
// of it (mass, reach, power, boost). The tile at (0, 0) is the control room; without it
// the ship is destroyed.
class Ship : public ComponentBase<Ship>
{
public:
    // The hull sheet every ship starts with; enemy kinds swap in their own.
    static constexpr const char* DefaultSpriteSheetPath = "Assets/SpriteSheet/ShipSpriteSheet.png";
    static constexpr std::int32_t SpriteSheetColumns = 17;
    static constexpr std::int32_t SpriteSheetRows = 8;

    // Recomputed from the tiles whenever the ship loads or updates.
    float boundingRadius = 0.0f;
    float totalWeight = 0.0f;
    Vec2f centerOfMass; // world
    Vec2f lastPosition; // where the previous frame left the ship

    float thrusterForce = 200.0f;
    float rotationalThrusterForce = 200.0f; // degrees per second squared at full turn
    bool collidedThisFrame = false;
    bool collidedLastFrame = false;
    float forwardRotation = 0.0f; // radians: which way the hull's "forward" points
    AugmentList augments;
    bool destroyed = false;
    bool immortal = false;
    float boostTimer = 0.0f; // seconds of boost left; below zero it counts the cooldown
    std::unordered_map<Vec2i, Building, TileHash> buildings;
    std::unordered_set<Vec2i, TileHash> edgeTiles; // tiles missing a side neighbour
    OutlineMap outlineTiles;                       // the outline pieces of the last drawn frame, or of the last refresh
    OutlineMap outlineScratch;                     // reused by the outline refresh
    Sprite spriteSheet;                            // the sheet's texture is loaded with the ship when none was given
    ParticleEmitter engineBooster;
    struct BoosterColours
    {
        Color begin;
        Color end;
    };
    // The emitter's own colours, restored after a boost and the only ones ever saved, so
    // the boost white never becomes the ship's colour.
    BoosterColours savedBoosterColours{engineBooster.colorBegin, engineBooster.colorEnd};

    Sound thrusterSound = DefaultSound("Audio/SFX/Ship_Thruster.mp3", "SfxGroup", 0.5f, true);
    Sound boosterSound = DefaultSound("Audio/SFX/Booster.mp3", "SfxGroup", 1.0f, true);
    Sound boostDeniedSound = DefaultSound("Audio/Notifications/BoostDisabled.mp3", "NotificationsGroup", 1.0f);
    Sound tileHitSound = DefaultSound("Audio/SFX/Ship_Tile_Hit.mp3", "SfxGroup", 0.5f);
    Sound tileDestroyedSound = DefaultSound("Audio/SFX/TileHit2.mp3", "SfxGroup", 0.6f);
    Sound generatorDestroyedSound = DefaultSound("Audio/SFX/GeneratorDestroy.mp3", "SfxGroup", 0.6f);
    Sound explosionSound = DefaultSound("Audio/SFX/Explosion.mp3", "NotificationsGroup", 0.6f);
    Sound enemyDestroyedSound = DefaultSound("Audio/SFX/EnemyShipDestroy.mp3", "NotificationsGroup", 1.0f);

    // Seconds until the sound of that kind may play again.
    float tileHitCooldown = 0.0f;
    float tileBreakCooldown = 0.0f;
    float generatorBreakCooldown = 0.0f;
    bool enemyDeathSoundPlayed = false;

    // Checks the component order the flight step relies on, adds a missing
    // PhysicsAdvanced, repairs tile health read from the file and derives the rest.
    void Load(Entity& owner) override;
    // The ship is going away: its engine loops stop.
    void Release();
    void Init(Entity& owner) override;
    void Update(Entity& owner, float dt) override;
    void Draw(Entity& owner) override;

    // Derived from the tiles.
    void RecomputeEdgeTiles();
    void RecomputeMass(const Transform& transform);
    void RecomputeDamageFrames();
    std::int32_t PowerOutput() const;
    // Power left after every booster and turret draws its share; negative means the ship
    // cannot launch.
    std::int32_t FreeEnergy() const;
    float MaxBoostTime() const;
    // extra plus what every tile and turret cost.
    float ShipValue(float extra) const;
    void ResetHealth();
    // Tiles with no chain of neighbours (diagonals count) to the control room, in the
    // tile map's order; every tile when the control room is gone.
    std::vector<Vec2i> DisconnectedTiles() const;

    // Sets the acceleration toward a direction (relative: (0, 1) is the ship's forward).
    void ApplyThrust(Entity& owner, Vec2f direction, float magnitude, bool relative) const;
    // Spins up by factor × sign of the rotational thrust, unless a collision locks it.
    void ApplyRotationalThrust(Entity& owner, float factor, float sign) const;
    // Turns toward a direction, braking in time not to overshoot; snaps when within
    // tolerance.
    void TurnToward(Entity& owner, Vec2f direction, float factor, float tolerance) const;

private:
    // The engine hum swells while the ship thrusts or turns and dies away when it coasts.
    void FadeThruster(Entity& owner, float dt);
};

// The crack overlay for a tile's health: 51 (scratched) to 56 (about to break).
std::int32_t DamageFrame(BuildingType type, float health);

// {"forwardRotation" (degrees), "destroyed", "boostTimer", "engineBooster",
// "thrusterSound", "buildings", "immortal", "thrusterForce", "rotationalThrusterForce",
// "spriteSheet", "augments"}. "buildings" is an array of [[x, y], tile] pairs, written in
// ascending x, then y, so a saved ship always reads the same; reading it replaces every
// tile.
void to_json(Json& j, const Ship& ship);
void from_json(const Json& j, Ship& ship);
