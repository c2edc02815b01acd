/*
 * Checks that a ProjectileSpawner turns elapsed time into points and points into shots aimed at
 * the origin. Init picks the first projectile to spawn, and Update adds points and puts the shots
 * they pay for into the ProjectileManager's pool. Archetypes must be loaded before Init, which
 * needs them to tell projectiles from other names.
 */
#include "game/ships/turrets/ProjectileSpawner.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ProjectileSpawner, SpendsItsPointsOnShotsFlyingInAtTheOrigin)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    LoadTestArchetypes(
        {{"TestRock", R"({"Transform": {"size": [10, 10]}, "Physics": {}, "CircleCollider": {"radius": 1},
                        "Projectile": {"speed": 250, "damage": 2, "lifeTime": 100}})"},
         {"Scenery", R"({"Transform": {}})"}});

    Entity spawnerEntity;
    ProjectileSpawner spawner;
    // One archetype without a Projectile, one usable and one unknown name: just the middle one can
    // be spawned.
    spawner.projectiles = {"Scenery", "TestRock", "NoSuchThing"};
    spawner.pointsPerSec = 2.0f;
    spawnerEntity.AddComponent(spawner);
    spawnerEntity.Init();
    // The entity holds its own copy of the spawner, so progress has to be read from there and not
    // from the local variable.
    const ProjectileSpawner& running = *spawnerEntity.GetComponent<ProjectileSpawner>();
    EXPECT_EQ(running.total, 3);
    EXPECT_EQ(running.currentProjectile, "TestRock") << "the only entry that is a projectile";

    // Counted first, so that shots already in the pool of the running game don't upset the sum.
    const std::size_t before = ProjectileManager::Get().Projectiles().size();
    spawnerEntity.Update(1.6f); // 3.2 points: three spawns, 0.2 left over
    const auto& pool = ProjectileManager::Get().Projectiles();
    ASSERT_EQ(pool.size(), before + 3);
    EXPECT_NEAR(running.accumulatedPoints, 0.2f, 1e-5f);
    for (std::size_t i = before; i < pool.size(); ++i)
    {
        const Entity& rock = *pool[i];
        const Vec2f at = rock.GetComponent<Transform>()->position;
        const Vec2f velocity = rock.GetComponent<Physics>()->velocity;
        EXPECT_NEAR(at.Length(), 5000.0f, 0.1f);
        EXPECT_NEAR(velocity.Length(), 250.0f, 0.01f);
        // The cross product of position and velocity is zero when they lie on one line. With
        // lengths of 5000 and 250, a tolerance of 1 allows less than a millionth of a radian.
        EXPECT_NEAR(at.x * velocity.y - at.y * velocity.x, 0.0f, 1.0f) << "straight at the origin";
        // The zero above would also fit a shot flying straight outwards; a negative dot product
        // rules that out.
        EXPECT_LT(at.x * velocity.x + at.y * velocity.y, 0.0f);
        EXPECT_EQ(rock.GetComponent<Projectile>()->owner, &spawnerEntity);
    }
}

TEST(ProjectileSpawner, TheFirstSpawnIsAlwaysTheFirstProjectileListed)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    const char* shot = R"({"Transform": {}, "Physics": {}, "Projectile": {}})";
    LoadTestArchetypes({{"TestRock", shot}, {"TestBolt", shot}, {"Scenery", R"({"Transform": {}})"}});
    // The later picks are random, so a random first pick would show within a few tries.
    for (int attempt = 0; attempt < 24; ++attempt)
    {
        Entity spawnerEntity;
        ProjectileSpawner spawner;
        // The expected pick is the second name, as Scenery is no projectile and is passed over. If
        // the two usable names were equally likely, 24 right picks in a row would happen about
        // once in 17 million runs.
        spawner.projectiles = {"Scenery", "TestBolt", "TestRock"};
        spawnerEntity.AddComponent(spawner);
        spawnerEntity.Init();
        ASSERT_EQ(spawnerEntity.GetComponent<ProjectileSpawner>()->currentProjectile, "TestBolt")
            << "attempt " << attempt;
    }
}
