/*
 * Follows particles from an emitter into the manager's buckets and on to captured pixels. Emitters
 * put particles into the bucket for their zIndex, and an entity named "ParticleManager" draws that
 * bucket at the same level. The tests share the global manager, the particleTime clock and the
 * current camera, so the fixture clears particles before each of its tests. Several tests set this
 * global state by hand to get exact numbers.
 */
#include "particles/ParticleEmitter.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/serialization/EntityJson.h"
#include "engine/FrameState.h"
#include "engine/SavePath.h"
#include "graphics/CameraManager.h"
#include "graphics/TextureCache.h"
#include "particles/ParticleManager.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// An entity with just a place and an emitter that always emits.
Entity Emitting(const ParticleEmitter& emitter, Vec2f position = {})
{
    Entity entity;
    Transform transform;
    transform.position = position;
    entity.AddComponent(transform);
    entity.AddComponent(emitter);
    return entity;
}

// At 50 per second one particle is due every 0.02 s. alwaysEmit turns off the camera distance
// check, so counts don't depend on where the camera stands.
ParticleEmitter Quiet()
{
    ParticleEmitter emitter;
    emitter.spawnRate = 50.0f;
    emitter.lifeTime = 1.0f;
    emitter.alwaysEmit = true;
    return emitter;
}

// A level that has had no particles has no bucket, which counts as 0 rather than an error.
std::size_t ParticlesAt(float zIndex)
{
    const auto& buckets = ParticleManager::Get().Buckets();
    const auto it = buckets.find(zIndex);
    return it == buckets.end() ? 0 : it->second.ParticleCount();
}

// The bucket must already exist, because at() fails on a missing key, so spawn first. The cast is
// needed since Buckets() gives read-only access. The result refers to the live vector, so later
// spawns may invalidate references to its elements.
const std::vector<ParticleInstance>& Current(float zIndex)
{
    return const_cast<ParticleBucket&>(ParticleManager::Get().Buckets().at(zIndex)).Current().instances;
}

class ParticleGame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
        // Clearing comes last, so anything spawned in the first two frames is gone and the clock
        // is back at 0.
        ClearParticles();
    }
    GameHarness game;
};
}

TEST_F(ParticleGame, EmitsAtTheRateAndSpreadsParticlesBackAlongThePath)
{
    ParticleEmitter emitter = Quiet();
    // Starts a quarter of the way to the next particle and gives the frame a known path, from x =
    // 0 to x = 10.
    emitter.spawnAccumulator = 0.005f;
    emitter.lastPosition = {0.0f, 0.0f};
    emitter.hasLastPosition = true;
    Entity entity = Emitting(emitter, {10.0f, 0.0f});
    particleTime = 4.0f;

    // The accumulator reaches 0.005 + 0.05 = 0.055, which pays for two particles at 0.02 and
    // leaves 0.015. The newest comes first, at the current time and place; the second is 0.02 s
    // older, and 0.02 / 0.05 of the 10 units puts it at x = 6.
    entity.Update(0.05f);
    const auto& particles = Current(-1.0f);
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_FLOAT_EQ(particles[0].spawnTime, 4.0f);
    EXPECT_NEAR(particles[1].spawnTime, 3.98f, 1e-5f);
    EXPECT_NEAR(particles[0].position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(particles[1].position.x, 6.0f, 1e-4f) << "two fifths of the frame's path earlier";
    EXPECT_NEAR(entity.GetComponent<ParticleEmitter>()->spawnAccumulator, 0.015f, 1e-5f);
    EXPECT_EQ(entity.GetComponent<ParticleEmitter>()->lastPosition, Vec2f(10.0f, 0.0f));
}

TEST_F(ParticleGame, HugeRatesEmitABoundedNumberAndReturn)
{
    // An infinite rate makes the interval 1 / rate zero, so a loop that merely subtracts intervals
    // would not end. The leftover must stay finite too, because the next update adds to it.
    for (float rate : {1.0e9f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()})
    {
        ClearParticles();
        ParticleEmitter emitter = Quiet();
        emitter.spawnRate = rate;
        Entity entity = Emitting(emitter);
        entity.Update(0.1f);
        EXPECT_LE(ParticlesAt(-1.0f), static_cast<std::size_t>(ParticleEmitter::MaxSpawnsPerUpdate)) << rate;
        EXPECT_TRUE(std::isfinite(entity.GetComponent<ParticleEmitter>()->spawnAccumulator)) << rate;
    }
}

TEST_F(ParticleGame, RatesOfZeroOrLessNeverEmitAndNeverHang)
{
    // NaN fails every ordered comparison, so a check written as rate <= 0 would let it through.
    for (float rate : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        ParticleEmitter emitter = Quiet();
        emitter.spawnRate = rate;
        Entity entity = Emitting(emitter);
        for (int i = 0; i < 10; ++i)
            entity.Update(0.1f);
        EXPECT_EQ(ParticlesAt(-1.0f), 0u) << rate;
    }
}

TEST_F(ParticleGame, PausedFramesSpawnNothingNew)
{
    ParticleEmitter emitter = Quiet();
    Entity entity = Emitting(emitter, {5.0f, 5.0f});
    entity.Update(0.0f);
    EXPECT_EQ(ParticlesAt(-1.0f), 0u);
    // This changes the local emitter, not the copy inside the entity. One direct SpawnParticle
    // call adds one particle, and the zero frame time must not turn its position into NaN through
    // a division.
    emitter.spawnAccumulator = 0.05f; // a burst driven with no frame time stays finite
    emitter.SpawnParticle({5.0f, 5.0f}, {1.0f, 1.0f}, 0.0f, {}, 0.0f, 0.0f);
    ASSERT_EQ(ParticlesAt(-1.0f), 1u);
    EXPECT_EQ(Current(-1.0f)[0].position, Vec2f(5.0f, 5.0f));
}

TEST_F(ParticleGame, EmittersFarFromTheCameraStayQuietUnlessAlwaysEmitting)
{
    // Fixed by hand, so the reach doesn't depend on the window the harness opened.
    screenWidth = 960;
    screenHeight = 702;
    currentCamera->position = {};
    currentCamera->zoomMax = 5.0f;
    // Reach: 960 × 5 × 0.5 + the entity's size 1 + 1500 = 3901.
    struct Case
    {
        float distance;
        bool alwaysEmit;
        bool emits;
    };
    // The first two cases sit one unit either side of the reach. Distances run along y, which
    // shows that the reach taken from the width applies in that direction as well.
    const Case cases[] = {
        {3900.0f, false, true}, {3902.0f, false, false}, {20000.0f, false, false}, {20000.0f, true, true}};
    for (const Case& c : cases)
    {
        ClearParticles();
        ParticleEmitter emitter = Quiet();
        emitter.alwaysEmit = c.alwaysEmit;
        emitter.SpawnParticle({0.0f, c.distance}, {1.0f, 1.0f}, 0.0f, {}, 0.016f, 0.0f);
        EXPECT_EQ(ParticlesAt(-1.0f), c.emits ? 1u : 0u) << c.distance;
    }
}

TEST_F(ParticleGame, EachZLevelGetsOneBucketDrawnByOneEntityInDrawOrder)
{
    ParticleEmitter low = Quiet();
    ParticleEmitter high = Quiet();
    high.zIndex = 5.0f;
    Entity a = Emitting(low), b = Emitting(low), c = Emitting(high);
    // 0.1 s at 50 per second is 5 particles per emitter, so the two low emitters share a bucket of
    // 10 and the high one has 5.
    for (Entity* entity : {&a, &b, &c})
        entity->Update(0.1f);

    EXPECT_EQ(ParticleManager::Get().Buckets().size(), 2u);
    EXPECT_EQ(ParticlesAt(-1.0f), 10u);
    EXPECT_EQ(ParticlesAt(5.0f), 5u);
    // Three emitters but two levels: drawing entities go with buckets, not with emitters.
    const auto drawers = EntityManager::Get().FindEntities("ParticleManager");
    ASSERT_EQ(drawers.size(), 2u);

    auto scenery = std::make_unique<Entity>();
    scenery->name = "Scenery";
    scenery->zLevel = 2.0f;
    EntityManager::Get().AddEntity(std::move(scenery));
    // Only these two names are kept, so other entities in the world can't disturb the expected
    // order.
    std::vector<std::string> order;
    for (Entity* entity : EntityManager::Get().EntitiesInDrawOrder())
        if (entity->name == "ParticleManager" || entity->name == "Scenery")
            order.push_back(entity->name + "@" + std::to_string(static_cast<int>(entity->zLevel)));
    EXPECT_EQ(order, (std::vector<std::string>{"ParticleManager@-1", "Scenery@2", "ParticleManager@5"}));
}

TEST_F(ParticleGame, PauseFreezesTheClockAndClearingRemovesEverything)
{
    ParticleEmitter emitter = Quiet();
    Entity entity = Emitting(emitter);
    entity.Update(0.1f);
    pauseRequested = true;
    // Lets the pause take effect before the clock is read; the next five frames must then leave it
    // unchanged.
    game.StepFrames(2);
    const float frozen = particleTime;
    game.StepFrames(5);
    EXPECT_EQ(particleTime, frozen);
    pauseRequested = false;
    game.StepFrames(3);
    EXPECT_GT(particleTime, frozen);

    ClearParticles();
    EXPECT_EQ(particleTime, 0.0f);
    EXPECT_TRUE(ParticleManager::Get().Buckets().empty());
    game.StepFrames(2); // the drawing entities find empty buckets
}

TEST_F(ParticleGame, RingGrowsWhenCrowdedAndCompactsOnlyTheCurrentBuffer)
{
    ParticleEmitter emitter = Quiet();
    // This spawn just creates the bucket; assign below replaces its particle.
    emitter.SpawnParticle({}, {1.0f, 1.0f}, 0.0f, {}, 0.016f, 0.0f);
    auto& bucket = const_cast<ParticleBucket&>(ParticleManager::Get().Buckets().at(-1.0f));
    ParticleInstance longLived;
    // Long enough that the drawing further down doesn't remove these particles.
    longLived.lifeTime = 1000.0f;
    bucket.Current().instances.assign(ParticleBucket::CrowdedAverage, longLived);
    bucket.Advance();
    ASSERT_EQ(bucket.buffers.size(), 2u) << "crowded at the end of a turn: one more buffer";
    EXPECT_EQ(bucket.cursor, 1u);
    // The one full buffer now averages out over two, which is below the limit, so the cursor wraps
    // to 0 without another buffer being added.
    bucket.Advance();
    EXPECT_EQ(bucket.buffers.size(), 2u) << "average now 10000";
    EXPECT_EQ(bucket.cursor, 0u);

    ParticleInstance expired;
    expired.lifeTime = 0.0f;
    expired.spawnTime = particleTime;
    // Both buffers get one expired particle, but the cursor is at 0, so drawing cleans that buffer
    // alone. Age and life are both 0 here, so a particle whose age equals its life must already
    // count as dead.
    bucket.buffers[1]->instances.push_back(expired);
    bucket.buffers[0]->instances.push_back(expired);
    ParticleManager::Get().DrawBucket(-1.0f);
    EXPECT_EQ(bucket.buffers[0]->instances.size(), ParticleBucket::CrowdedAverage) << "a life of 0 ends at once";
    EXPECT_EQ(bucket.buffers[1]->instances.size(), 1u) << "other buffers wait for their turn";
}

TEST_F(ParticleGame, ParticlesShowOnScreenOnlyWhileAlive)
{
    for (float life : {10.0f, 0.0f})
    {
        ClearParticles();
        ParticleEmitter emitter = Quiet();
        emitter.lifeTime = life;
        emitter.sizeBegin = emitter.sizeEnd = 100.0f;
        emitter.colorBegin = emitter.colorEnd = Color{1.0f, 1.0f, 1.0f, 1.0f};
        // Spawning at the camera's position puts the particle in the middle of the image, where
        // the pixel is read.
        emitter.SpawnParticle(currentCamera->position, {1.0f, 1.0f}, 0.0f, {}, 0.016f, 0.0f);
        const GameHarness::Image image = game.CaptureFrame();
        if (life > 0.0f)
            image.Keep("particle-alive.png");
        const std::uint32_t centre = image.Pixel(image.width / 2, image.height / 2);
        // The pixel is compared as one number with red in the top byte, so red decides first:
        // white passes and black doesn't.
        EXPECT_EQ(centre > 0x808080FFu, life > 0.0f) << "life " << life << " centre " << std::hex << centre;
    }
}

TEST(ParticleEmitterLoad, WarnsOnceWhenItStandsBeforePhysics)
{
    // Counts over the whole log, so the later result of 1 depends on the first check having found
    // 0.
    const auto count = []
    {
        const std::string log = ReadWholeFile(SavePath("trace.log"));
        int n = 0;
        for (auto at = log.find("[ERROR] Physics component should be before ParticleEmitter"); at != std::string::npos;
             at = log.find("[ERROR] Physics component should be before ParticleEmitter", at + 1))
            ++n;
        return n;
    };
    Entity after =
        Json::parse(R"({"components": {"Transform": {}, "Physics": {}, "ParticleEmitter": {}}})").get<Entity>();
    after.Load();
    EXPECT_EQ(count(), 0);
    // The order of the keys becomes the order of the components, and this order alone sets the two
    // entities apart.
    Entity before =
        Json::parse(R"({"components": {"Transform": {}, "ParticleEmitter": {}, "Physics": {}}})").get<Entity>();
    before.Load();
    EXPECT_EQ(count(), 1);
    EXPECT_NE(before.GetComponent<ParticleEmitter>(), nullptr) << "and the entity still works";
}

TEST_F(ParticleGame, EachParticleShowsItsOwnImageInOneDraw)
{
    // Two plain images in the test's game folder: a red one and a green one.
    std::filesystem::create_directories("Assets/Test");
    // ASSERT_NE returns from the lambda only; after a failed write the test itself goes on.
    const auto solid = [](const char* path, std::uint32_t rgba)
    {
        std::vector<std::uint32_t> pixels(16 * 16, rgba);
        ASSERT_NE(stbi_write_png(path, 16, 16, 4, pixels.data(), 16 * 4), 0) << path;
    };
    solid("Assets/Test/red.png", 0xFF0000FFu);   // little-endian: R=FF, G=0, B=0, A=FF
    solid("Assets/Test/green.png", 0xFF00FF00u); // R=0, G=FF, B=0, A=FF
    ClearParticles();
    for (const auto& [path, dx] :
         {std::pair{"Assets/Test/red.png", -160.0f}, std::pair{"Assets/Test/green.png", 160.0f}})
    {
        // Both emitters keep the same zIndex and so fill one bucket, which means the image has to
        // be chosen per particle.
        ParticleEmitter emitter = Quiet();
        emitter.lifeTime = 10.0f;
        emitter.sizeBegin = emitter.sizeEnd = 300.0f;
        emitter.colorBegin = emitter.colorEnd = Color{1.0f, 1.0f, 1.0f, 1.0f};
        emitter.texture = GetTexture(path, 1, 1, true);
        emitter.SpawnParticle(currentCamera->position + Vec2f(dx, 0.0f), {1.0f, 1.0f}, 0.0f, {}, 0.016f, 0.0f);
    }
    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("particle-images.png");
    // The squares are 300 wide and centred 160 from the middle, so they leave a gap of 10 units on
    // either side. At two pixels per unit, 60 pixels is 30 units out, inside the square.
    const std::uint32_t left = image.Pixel(image.width / 2 - 60, image.height / 2);
    const std::uint32_t right = image.Pixel(image.width / 2 + 60, image.height / 2);
    // Masks out alpha, so only the colour has to match.
    EXPECT_EQ(left & 0xFFFFFF00u, 0xFF000000u) << "red image, got " << std::hex << left;
    EXPECT_EQ(right & 0xFFFFFF00u, 0x00FF0000u) << "green image, got " << std::hex << right;
}
