#include "particles/ParticleEmitter.h"

#include "graphics/TextureJson.h"

void to_json(Json& j, const ParticleEmitter& emitter)
{
    j = Json::object();
    j["spawnRate"] = emitter.spawnRate;
    j["rangeBox"] = emitter.rangeBox;
    j["rangeRadius"] = emitter.rangeRadius;
    j["velocity"] = emitter.velocity;
    j["velocityRangeBox"] = emitter.velocityRangeBox;
    j["velocityVariation"] = AngleToJson(emitter.velocityVariation);
    j["offsetRangeRadius"] = emitter.offsetRangeRadius;
    j["colorBegin"] = emitter.colorBegin;
    j["colorEnd"] = emitter.colorEnd;
    j["sizeBegin"] = emitter.sizeBegin;
    j["sizeEnd"] = emitter.sizeEnd;
    j["bothSizeVariation"] = emitter.bothSizeVariation;
    j["beginSizeVariation"] = emitter.beginSizeVariation;
    j["endSizeVariation"] = emitter.endSizeVariation;
    j["lifeTime"] = emitter.lifeTime;
    j["doesRandomRotation"] = emitter.doesRandomRotation;
    j["rotationSpeed"] = AngleToJson(emitter.rotationSpeed);
    j["rotationSpeedVariation"] = AngleToJson(emitter.rotationSpeedVariation);
    j["angleDeg"] = AngleToJson(emitter.angleDeg);
    j["angularVariation"] = AngleToJson(emitter.angularVariation);
    j["isEnabled"] = emitter.isEnabled;
    j["zIndex"] = emitter.zIndex;
    j["offsetPos"] = emitter.offsetPos;
    j["affectedByParentVelocity"] = emitter.affectedByParentVelocity;
    j["affectedByParentSize"] = emitter.affectedByParentSize;
    j["affectedByParentRotation"] = emitter.affectedByParentRotation;
    j["alwaysEmit"] = emitter.alwaysEmit;
    j["texture"] = TextureToJson(emitter.texture);
}

void from_json(const Json& j, ParticleEmitter& emitter)
{
    ReadIfPresent(j, "spawnRate", emitter.spawnRate);
    ReadIfPresent(j, "rangeBox", emitter.rangeBox);
    ReadIfPresent(j, "rangeRadius", emitter.rangeRadius);
    ReadIfPresent(j, "velocity", emitter.velocity);
    ReadIfPresent(j, "velocityRangeBox", emitter.velocityRangeBox);
    ReadAngleIfPresent(j, "velocityVariation", emitter.velocityVariation);
    ReadIfPresent(j, "offsetRangeRadius", emitter.offsetRangeRadius);
    ReadIfPresent(j, "colorBegin", emitter.colorBegin);
    ReadIfPresent(j, "colorEnd", emitter.colorEnd);
    ReadIfPresent(j, "sizeBegin", emitter.sizeBegin);
    ReadIfPresent(j, "sizeEnd", emitter.sizeEnd);
    ReadIfPresent(j, "bothSizeVariation", emitter.bothSizeVariation);
    ReadIfPresent(j, "beginSizeVariation", emitter.beginSizeVariation);
    ReadIfPresent(j, "endSizeVariation", emitter.endSizeVariation);
    ReadIfPresent(j, "lifeTime", emitter.lifeTime);
    ReadIfPresent(j, "doesRandomRotation", emitter.doesRandomRotation);
    ReadAngleIfPresent(j, "rotationSpeed", emitter.rotationSpeed);
    ReadAngleIfPresent(j, "rotationSpeedVariation", emitter.rotationSpeedVariation);
    ReadAngleIfPresent(j, "angleDeg", emitter.angleDeg);
    ReadAngleIfPresent(j, "angularVariation", emitter.angularVariation);
    ReadIfPresent(j, "isEnabled", emitter.isEnabled);
    ReadIfPresent(j, "zIndex", emitter.zIndex);
    ReadIfPresent(j, "offsetPos", emitter.offsetPos);
    ReadIfPresent(j, "affectedByParentVelocity", emitter.affectedByParentVelocity);
    ReadIfPresent(j, "affectedByParentSize", emitter.affectedByParentSize);
    ReadIfPresent(j, "affectedByParentRotation", emitter.affectedByParentRotation);
    ReadIfPresent(j, "alwaysEmit", emitter.alwaysEmit);
    ReadTextureIfPresent(j, "texture", emitter.texture);
}
