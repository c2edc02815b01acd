/*
 * Runs the projectile pool inside a started game, either advancing it by hand to check age,
 * movement and hits, or capturing a frame to check what is drawn. Entities made from a projectile
 * archetype join the pool without further calls. The drawing tests depend on the view set in
 * SetUp, which fixes where a world point lands in the window.
 */
#include "game/ships/turrets/ProjectileManager.h"

#include "ecs/entity_manager/EntityManager.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

namespace
{
class ProjectilePool : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a game
        // that did not start.
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
        GameHarness::ViewAtUnitZoom();
        // The archetype names neither physics nor a collider, so finding them on a bolt shows that
        // they were added when it was made.
        LoadTestArchetypes({{"TestBolt", R"({"Transform": {"size": [60, 60]},
                                             "Sprite": {"texture": "Assets/Graphics/Demo/StationBeacon.png"},
                                             "Projectile": {"speed": 100, "damage": 2, "lifeTime": 0.5}})"}});
    }
    GameHarness game;
};
}

TEST_F(ProjectilePool, AProjectileLeavesThePoolWhenItsLifeRunsOut)
{
    Entity* bolt = EntityManager::Get().MakeEntity("TestBolt", "");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NE(bolt->GetComponent<Physics>(), nullptr) << "a projectile without physics gets some";
    EXPECT_NE(bolt->GetComponent<CircleCollider>(), nullptr);
    bolt->GetComponent<Physics>()->velocity = {100.0f, 0.0f};

    ProjectileManager& pool = ProjectileManager::Get();
    // At 100 units a second, 0.3 s moves the bolt 30 units and leaves it younger than its 0.5 s.
    pool.Update(0.3f);
    ASSERT_EQ(pool.Projectiles().size(), 1u);
    EXPECT_FLOAT_EQ(bolt->GetComponent<Transform>()->position.x, 30.0f);
    pool.Update(0.3f);
    EXPECT_TRUE(pool.Projectiles().empty()) << "aged 0.6 s of its 0.5 s";
}

TEST_F(ProjectilePool, ProjectilesAreDrawnWhereTheyFly)
{
    Entity* bolt = EntityManager::Get().MakeEntity("TestBolt", "");
    ASSERT_NE(bolt, nullptr);
    // Long enough for the bolt not to expire before the frame is captured.
    bolt->GetComponent<Projectile>()->lifeTime = 100.0f;
    const GameHarness::Image image = game.CaptureFrame();
    std::uint32_t brightest = 0;
    // At two pixels a unit the 60-unit bolt spans 120 pixels, so this 80-pixel square about the
    // window's centre lies within it.
    for (int y = 540 - 40; y < 540 + 40; ++y)
        for (int x = 960 - 40; x < 960 + 40; ++x)
            brightest = std::max(brightest, image.Pixel(x, y) >> 8);
    EXPECT_GT(brightest, 0x202020u) << "the beacon image shows at the centre";
}

TEST_F(ProjectilePool, EveryImageOfThePoolDrawsInOneCall)
{
    // Window pixel of a world point: (960 + 2x, 540 - 2y).
    const struct
    {
        const char* archetype;
        Vec2f at;
    } shots[] = {{"BasicBullet", {-150.0f, 0.0f}},
                 {"Asteroid", {0.0f, 60.0f}},
                 {"EnemyMissile", {150.0f, 0.0f}},
                 {"Mine", {0.0f, -80.0f}}};
    for (const auto& shot : shots)
    {
        Entity* made = EntityManager::Get().MakeEntity(shot.archetype, "");
        ASSERT_NE(made, nullptr) << shot.archetype;
        made->GetComponent<Transform>()->position = shot.at;
        // 40 units are 80 pixels, which keeps the four images apart and larger than the 40-pixel
        // squares sampled below.
        made->GetComponent<Transform>()->size = {40.0f, 40.0f};
        // An archetype may carry either kind of physics; stopping both keeps the shots where the
        // samples are taken.
        if (Physics* physics = made->GetComponent<Physics>())
            physics->velocity = {};
        if (PhysicsAdvanced* physics = made->GetComponent<PhysicsAdvanced>())
            physics->velocity = {};
    }
    const GameHarness::Image image = game.CaptureFrame();
    image.Keep("projectile-pool.png");
    // Read after the capture, because the count belongs to the last drawing.
    EXPECT_EQ(ProjectileManager::Get().lastDrawCalls, 1);
    for (const auto& shot : shots)
    {
        std::uint32_t brightest = 0;
        const int cx = 960 + static_cast<int>(2 * shot.at.x);
        // World y points up and window y down, hence the minus: the mine at y = -80 is centred on
        // row 540 + 160 = 700.
        const int cy = 540 - static_cast<int>(2 * shot.at.y);
        for (int y = cy - 20; y < cy + 20; ++y)
            for (int x = cx - 20; x < cx + 20; ++x)
                brightest = std::max(brightest, image.Pixel(x, y) >> 8);
        EXPECT_GT(brightest, 0x202020u) << shot.archetype << " is drawn with its own image";
    }
}

TEST_F(ProjectilePool, AShotSweepsFromWhereItWasFiredNotFromWhereItWasMade)
{
    Entity* mine = EntityManager::Get().MakeEntity("Mine", "");
    ASSERT_NE(mine, nullptr);
    mine->GetComponent<Transform>()->position = {0.0f, 200.0f};
    mine->GetComponent<Physics>()->velocity = {};

    // Made at the archetype's origin, then moved to the muzzle as a turret does: the mine
    // lies between the two, but the shot never flew past it.
    Entity shooter;
    Entity* bolt = EntityManager::Get().MakeEntity("TestBolt", "");
    ASSERT_NE(bolt, nullptr);
    bolt->GetComponent<Projectile>()->owner = &shooter;
    bolt->GetComponent<Transform>()->position = {0.0f, 400.0f};
    bolt->GetComponent<Physics>()->velocity = {0.0f, 100.0f};
    ProjectileManager::Get().Update(1.0f / 60.0f);
    // Damage still at its full 2 shows that the bolt struck nothing.
    EXPECT_FLOAT_EQ(bolt->GetComponent<Projectile>()->damage, 2.0f);
    EXPECT_FALSE(mine->isDestroyed);

    // Flown back through the mine, it meets it.
    bolt->GetComponent<Physics>()->velocity = {0.0f, -30000.0f};
    // One frame at 30000 units a second covers 500 units, from about 402 to -98. The mine at 200
    // is near neither end, so only a test along the whole path can find it.
    ProjectileManager::Get().Update(1.0f / 60.0f);
    EXPECT_TRUE(mine->isDestroyed || mine->GetComponent<Projectile>()->damage < 6.0f);
}
