/*
 * Ties an emitter's JSON keys to its members in one table, from which the macro below it makes the
 * conversion. Spawn settings are listed, while the running state (spawnAccumulator, lastPosition,
 * hasLastPosition) is left out and so never reaches a file.
 */
#include "particles/ParticleEmitter.h"

#include "engine/JsonFields.h"

#include "graphics/TextureJson.h"

// Each string is a key of the data files. Keys are optional on read, so after a rename here the
// old key is passed over and the member silently keeps its value; a new setting likewise needs its
// own entry. Angle marks members held in degrees in the files and radians in memory: 180 for
// angleDeg loads as about 3.14. With Field it would stay 180, and SpawnParticle would hand that to
// sine and cosine as radians.
constexpr auto ParticleEmitterFields =
    std::tuple{Field("spawnRate", &ParticleEmitter::spawnRate),
               Field("rangeBox", &ParticleEmitter::rangeBox),
               Field("rangeRadius", &ParticleEmitter::rangeRadius),
               Field("velocity", &ParticleEmitter::velocity),
               Field("velocityRangeBox", &ParticleEmitter::velocityRangeBox),
               Angle("velocityVariation", &ParticleEmitter::velocityVariation),
               Field("offsetRangeRadius", &ParticleEmitter::offsetRangeRadius),
               Field("colorBegin", &ParticleEmitter::colorBegin),
               Field("colorEnd", &ParticleEmitter::colorEnd),
               Field("sizeBegin", &ParticleEmitter::sizeBegin),
               Field("sizeEnd", &ParticleEmitter::sizeEnd),
               Field("bothSizeVariation", &ParticleEmitter::bothSizeVariation),
               Field("beginSizeVariation", &ParticleEmitter::beginSizeVariation),
               Field("endSizeVariation", &ParticleEmitter::endSizeVariation),
               Field("lifeTime", &ParticleEmitter::lifeTime),
               Field("doesRandomRotation", &ParticleEmitter::doesRandomRotation),
               Angle("rotationSpeed", &ParticleEmitter::rotationSpeed),
               Angle("rotationSpeedVariation", &ParticleEmitter::rotationSpeedVariation),
               Angle("angleDeg", &ParticleEmitter::angleDeg),
               Angle("angularVariation", &ParticleEmitter::angularVariation),
               Field("isEnabled", &ParticleEmitter::isEnabled),
               Field("zIndex", &ParticleEmitter::zIndex),
               Field("offsetPos", &ParticleEmitter::offsetPos),
               Field("affectedByParentVelocity", &ParticleEmitter::affectedByParentVelocity),
               Field("affectedByParentSize", &ParticleEmitter::affectedByParentSize),
               Field("affectedByParentRotation", &ParticleEmitter::affectedByParentRotation),
               Field("alwaysEmit", &ParticleEmitter::alwaysEmit),
               TextureRef("texture", &ParticleEmitter::texture)};

QUILLANE_JSON_FROM_FIELDS(ParticleEmitter, ParticleEmitterFields)
