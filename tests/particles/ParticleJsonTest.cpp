/*
 * Checks how emitters and random properties are read from JSON and written back. Saved angles are
 * in degrees while the fields hold radians, so reading converts them. Textures are stored as
 * references and resolved through the texture cache, which is why tests that load an image start a
 * game first. Emission progress belongs to a running emitter and stays out of the JSON.
 */
#include "particles/ParticleEmitter.h"
#include "particles/RandomProperties.h"

#include "graphics/TextureCache.h"
#include "support/GameHarness.h"
#include "support/JsonContract.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Apart from the texture, the values differ from an emitter's defaults, so a key that is skipped
// on reading shows up. The empty filename lets this text be parsed without loading an image, and
// thus without a running game.
const std::string FullEmitter =
    R"({"spawnRate":50.0,"rangeBox":[2.0,3.0],"rangeRadius":4.0,"velocity":[5.0,-6.0],"velocityRangeBox":[7.0,8.0],)"
    R"("velocityVariation":20.0,"offsetRangeRadius":9.0,"colorBegin":[1.0,0.5,0.25,1.0],)"
    R"("colorEnd":[0.0,0.25,0.5,0.75],"sizeBegin":10.0,"sizeEnd":11.0,"bothSizeVariation":12.0,)"
    R"("beginSizeVariation":13.0,"endSizeVariation":14.0,"lifeTime":1.5,"doesRandomRotation":true,)"
    R"("rotationSpeed":180.0,"rotationSpeedVariation":45.0,"angleDeg":90.0,"angularVariation":10.0,)"
    R"("isEnabled":false,"zIndex":5.0,"offsetPos":[0.5,-0.5],"affectedByParentVelocity":false,)"
    R"("affectedByParentSize":true,"affectedByParentRotation":false,"alwaysEmit":true,)"
    R"("texture":{"filename":"","cols":1,"rows":1,"pixelArt":true}})";

// The contract's full case changes every key, the image too.
Json FullEmitterWithImage()
{
    Json full = Json::parse(FullEmitter);
    // Replaces only the texture; a filename and pixelArt set to false make it differ from the
    // default reference.
    full["texture"] = Json::parse(R"({"filename":"Assets/Graphics/Particle/spark_01.png","cols":1,"rows":1,)"
                                  R"("pixelArt":false})");
    return full;
}
}

TEST(ParticleJson, EmitterAndRandomPropertiesKeepTheComponentJsonContract)
{
    GameHarness game; // the full emitter's image loads
    ASSERT_EQ(game.Start(), 0);
    // The first JSON is what an untouched emitter holds. Its zIndex of -1 is the level at which
    // emitters with no level of their own place their particles, and its lifeTime of 0 means such
    // particles end at once.
    ExpectJsonContract<ParticleEmitter>(
        Json::parse(
            R"({"spawnRate":1.0,"rangeBox":[0.0,0.0],"rangeRadius":0.0,"velocity":[0.0,0.0],"velocityRangeBox":[0.0,0.0],)"
            R"("velocityVariation":0.0,"offsetRangeRadius":0.0,"colorBegin":[0.0,0.0,0.0,0.0],)"
            R"("colorEnd":[0.0,0.0,0.0,0.0],"sizeBegin":0.0,"sizeEnd":0.0,"bothSizeVariation":0.0,)"
            R"("beginSizeVariation":0.0,"endSizeVariation":0.0,"lifeTime":0.0,"doesRandomRotation":false,)"
            R"("rotationSpeed":0.0,"rotationSpeedVariation":0.0,"angleDeg":0.0,"angularVariation":0.0,"isEnabled":true,)"
            R"("zIndex":-1.0,"offsetPos":[0.0,0.0],"affectedByParentVelocity":true,"affectedByParentSize":false,)"
            R"("affectedByParentRotation":true,"alwaysEmit":false,)"
            R"("texture":{"filename":"","cols":1,"rows":1,"pixelArt":true}})"),
        FullEmitterWithImage(), {"texture"});
    ExpectJsonContract<RandomProperties>(
        R"({"filePaths":[],"sizeMin":[-1.0,-1.0],"sizeMax":[-1.0,-1.0],"randomRotation":false,)"
        R"("preserveAspectRatio":false})",
        R"({"filePaths":["Assets/a.png","Assets/b.png"],"sizeMin":[1.0,1.0],"sizeMax":[3.0,5.0],)"
        R"("randomRotation":true,"preserveAspectRatio":true})");
}

TEST(ParticleJson, EmitterKeysLandInTheirFieldsWithAnglesInRadians)
{
    const auto e = Json::parse(FullEmitter).get<ParticleEmitter>();
    EXPECT_EQ(e.spawnRate, 50.0f);
    EXPECT_EQ(e.rangeBox, Vec2f(2, 3));
    EXPECT_EQ(e.rangeRadius, 4.0f);
    EXPECT_EQ(e.velocity, Vec2f(5, -6));
    EXPECT_EQ(e.velocityRangeBox, Vec2f(7, 8));
    // 20 degrees x pi / 180 = 0.34906584. The four other angles below convert the same way, for
    // example 180 to pi.
    EXPECT_FLOAT_EQ(e.velocityVariation, 0.34906584f);
    EXPECT_EQ(e.offsetRangeRadius, 9.0f);
    EXPECT_EQ(e.colorBegin, (Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(e.colorEnd, (Color{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(e.sizeBegin, 10.0f);
    EXPECT_EQ(e.sizeEnd, 11.0f);
    EXPECT_EQ(e.bothSizeVariation, 12.0f);
    EXPECT_EQ(e.beginSizeVariation, 13.0f);
    EXPECT_EQ(e.endSizeVariation, 14.0f);
    EXPECT_EQ(e.lifeTime, 1.5f);
    EXPECT_TRUE(e.doesRandomRotation);
    EXPECT_FLOAT_EQ(e.rotationSpeed, 3.1415927f);
    EXPECT_FLOAT_EQ(e.rotationSpeedVariation, 0.7853982f);
    // Despite its name the field holds radians: 90 in the JSON arrives as pi / 2.
    EXPECT_FLOAT_EQ(e.angleDeg, 1.5707964f);
    EXPECT_FLOAT_EQ(e.angularVariation, 0.17453292f);
    EXPECT_FALSE(e.isEnabled);
    EXPECT_EQ(e.zIndex, 5.0f);
    EXPECT_EQ(e.offsetPos, Vec2f(0.5f, -0.5f));
    EXPECT_FALSE(e.affectedByParentVelocity);
    EXPECT_TRUE(e.affectedByParentSize);
    EXPECT_FALSE(e.affectedByParentRotation);
    EXPECT_TRUE(e.alwaysEmit);
    // An empty filename gives no texture rather than the error image.
    EXPECT_EQ(e.texture, nullptr);
}

TEST(ParticleJson, NullAnglesReadAsZero)
{
    // A null angle has no number to convert, so it must be caught before the change from degrees;
    // it then reads as zero instead of failing the whole emitter.
    const auto e = Json::parse(R"({"velocityVariation": null, "rotationSpeed": null, "rotationSpeedVariation": null,
                                   "angleDeg": null, "angularVariation": null})")
                       .get<ParticleEmitter>();
    for (const float angle :
         {e.velocityVariation, e.rotationSpeed, e.rotationSpeedVariation, e.angleDeg, e.angularVariation})
        EXPECT_EQ(angle, 0.0f);
}

TEST(ParticleJson, EmissionStateIsCopiedButNeverWritten)
{
    ParticleEmitter emitter;
    // The accumulator and last position are progress within a run. A clone takes them along and
    // continues from the same point.
    emitter.spawnAccumulator = 0.015f;
    emitter.lastPosition = {3, 4};
    emitter.hasLastPosition = true;
    const auto copy = emitter.Clone();
    // Clone returns a pointer to a more general type; the cast holds because the copy has the type
    // of its source.
    const auto& copied = static_cast<const ParticleEmitter&>(*copy);
    EXPECT_EQ(copied.spawnAccumulator, 0.015f);
    EXPECT_EQ(copied.lastPosition, Vec2f(3, 4));
    EXPECT_TRUE(copied.hasLastPosition);
    // Only emission state was changed, so matching the output of a fresh emitter proves that none
    // of it is written.
    EXPECT_EQ(Json(emitter).dump(), Json(ParticleEmitter{}).dump());
}

TEST(ParticleJson, EmitterTextureLoadsAndWritesBackItsReference)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);

    const char* const reference =
        R"({"filename":"Assets/Graphics/Demo/Starfield.png","cols":1,"rows":1,"pixelArt":true})";
    // Holds just the texture key, so reading must also cope with all other keys being absent.
    Json j = Json::object();
    j["texture"] = Json::parse(reference);
    const auto emitter = j.get<ParticleEmitter>();
    // Comparing pointers shows that the emitter uses the cache's shared texture and not a second
    // copy.
    EXPECT_EQ(emitter.texture, GetTexture("Assets/Graphics/Demo/Starfield.png", 1, 1, true));
    // The text must match exactly, including key order.
    EXPECT_EQ(Json(emitter)["texture"].dump(), reference);
}
