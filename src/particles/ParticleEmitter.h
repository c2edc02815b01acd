#pragma once

#include "ecs/Component.h"
#include "engine/Color.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

struct Texture;

// Spawns particles for its entity into the particle bucket of its z level. Angles are
// radians in memory.
class ParticleEmitter : public ComponentBase<ParticleEmitter>
{
public:
    // The most particles one emitter makes in one update, whatever its rate.
    static constexpr int MaxSpawnsPerUpdate = 4096;

    float spawnRate = 1.0f;         // particles per second
    Vec2f rangeBox;                 // ± spread of the spawn point per axis, not turned
    float rangeRadius = 0.0f;       // spread of the spawn point inside a disc
    Vec2f velocity;                 // world units per second, before the emission turn
    Vec2f velocityRangeBox;         // ± spread of the velocity per axis
    float velocityVariation = 0.0f; // ± random turn of the velocity
    float offsetRangeRadius = 0.0f; // kept for the data files; spawning ignores it
    Color colorBegin{0.0f, 0.0f, 0.0f, 0.0f};
    Color colorEnd{0.0f, 0.0f, 0.0f, 0.0f};
    float sizeBegin = 0.0f;
    float sizeEnd = 0.0f;
    float bothSizeVariation = 0.0f; // one random amount added to both sizes
    float beginSizeVariation = 0.0f;
    float endSizeVariation = 0.0f;
    float lifeTime = 0.0f; // seconds
    bool doesRandomRotation = false;
    float rotationSpeed = 0.0f; // per second
    float rotationSpeedVariation = 0.0f;
    float angleDeg = 0.0f; // emission direction; radians despite the name, which the files keep
    float angularVariation = 0.0f;
    bool isEnabled = true;
    float zIndex = -1.0f; // z level of the particles, and so the key of their bucket
    Vec2f offsetPos;      // spawn offset from the entity, turned with the emission direction
    bool affectedByParentVelocity = true;
    bool affectedByParentSize = false; // scale sizes by the entity's width
    bool affectedByParentRotation = true;
    bool alwaysEmit = false;    // emit even far from the camera
    Texture* texture = nullptr; // shared, owned by the texture cache

    // Emission state: never written, but copied with the emitter.
    float spawnAccumulator = 0.0f; // seconds of emission not yet spent on a particle
    Vec2f lastPosition;            // the entity's position at the previous emission
    bool hasLastPosition = false;

    // Warns when the emitter stands before the entity's Physics, whose velocity it would
    // then read a frame late.
    void Load(Entity& owner) override;
    void Init(Entity& owner) override;
    // Emits spawnRate particles per second, spread evenly back along the path the entity
    // travelled this frame, so a fast emitter leaves a continuous trail.
    void Update(Entity& owner, float dt) override;

    // One particle for an entity with this placement. timeOffset (0 or negative) says how
    // much earlier in the frame it was born. Other code drives an emitter through this
    // to throw bursts.
    void SpawnParticle(Vec2f entityPosition, Vec2f entitySize, float entityRotation, Vec2f entityVelocity, float dt,
                       float timeOffset);
};

// {"spawnRate", "rangeBox", "rangeRadius", "velocity", "velocityRangeBox",
// "velocityVariation", "offsetRangeRadius", "colorBegin", "colorEnd", "sizeBegin", "sizeEnd",
// "bothSizeVariation", "beginSizeVariation", "endSizeVariation", "lifeTime",
// "doesRandomRotation", "rotationSpeed", "rotationSpeedVariation", "angleDeg",
// "angularVariation", "isEnabled", "zIndex", "offsetPos", "affectedByParentVelocity",
// "affectedByParentSize", "affectedByParentRotation", "alwaysEmit", "texture"}; angles in
// degrees (null reads as 0), each key optional on read.
void to_json(Json& j, const ParticleEmitter& emitter);
void from_json(const Json& j, ParticleEmitter& emitter);
