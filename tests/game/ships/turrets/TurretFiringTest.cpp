/*
 * Checks when turrets fire and what their shots look like. TurretUpdate counts down a turret's
 * timer and fires the shots that fell due, ChooseProjectile picks an entry from the definition by
 * weight, and Shoot makes the projectiles, placing and scaling them. SimulateShoot fires for a
 * stretch of time already gone by. New shots are found by noting the pool's size before the call
 * and reading what was added after it.
 */
#include "game/ships/turrets/TurretFiring.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/SavePath.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretInstance.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
constexpr float Degree = std::numbers::pi_v<float> / 180.0f;

class TurretFiring : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        LoadTestArchetypes(
            {{"TestBolt", R"({"Transform": {"size": [4, 4]}, "Physics": {}, "CircleCollider": {"radius": 1},
                            "Projectile": {"speed": 100, "damage": 2, "lifeTime": 100}})"},
             {"Scenery", R"({"Transform": {}})"}});
        definition.name = "Test Gun";
        // After the name come the weight and the damage multiplier.
        definition.projectiles = {{"TestBolt", 1, 1, 1, 1}};
        definition.cooldownTimer = 1.0f;
    }

    // The projectiles made since the pool had this many.
    static std::vector<Entity*> MadeSince(std::size_t count)
    {
        // Relies on new shots being added at the end and none leaving in between, so the count
        // must be taken just before firing. The pool keeps ownership of what the pointers refer
        // to.
        std::vector<Entity*> made;
        const auto& pool = ProjectileManager::Get().Projectiles();
        for (std::size_t i = count; i < pool.size(); ++i)
            made.push_back(pool[i].get());
        return made;
    }

    static std::size_t PoolSize() { return ProjectileManager::Get().Projectiles().size(); }

    GameHarness game;
    TurretDefinition definition;
};
}

TEST_F(TurretFiring, AShotFansItsProjectilesAroundTheAim)
{
    definition.projectilesPerShot = 3;
    definition.separation = 10.0f * Degree;
    Transform shooter;
    shooter.rotation = 30.0f * Degree;
    const std::size_t before = PoolSize();
    // The last two arguments scale damage and speed: 2 x 2 gives 4, and 100 x 3 gives 300.
    Shoot(definition, definition.projectiles[0], shooter, nullptr, 2.0f, 3.0f);
    const auto made = MadeSince(before);
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        // Three shots 10 degrees apart around an aim of 30 come out at 20, 30 and 40.
        EXPECT_NEAR(made[i]->GetComponent<Transform>()->rotation, (20.0f + 10.0f * i) * Degree, 1e-5f) << i;
        const Projectile& projectile = *made[i]->GetComponent<Projectile>();
        EXPECT_EQ(projectile.damage, 4.0f);
        EXPECT_EQ(projectile.speed, 300.0f);
        EXPECT_NEAR(made[i]->GetComponent<Physics>()->velocity.Length(), 300.0f, 1e-3f);
    }
}

TEST_F(TurretFiring, ARowStartsHalfItsWidthToTheLeft)
{
    definition.projectilesPerShot = 3;
    definition.horizontalSeparation = 20.0f;
    definition.spawnOffset = {0.0f, 0.5f};
    Transform shooter;
    shooter.position = {100.0f, 0.0f};
    shooter.size = {40.0f, 40.0f};
    const std::size_t before = PoolSize();
    Shoot(definition, definition.projectiles[0], shooter, nullptr, 1.0f, 1.0f);
    const auto made = MadeSince(before);
    ASSERT_EQ(made.size(), 3u);
    // Offsets from the shooter's x of 100: the shots stand at 80, 90 and 100, so the last one is
    // level with the shooter.
    const float expected[] = {-20.0f, -10.0f, 0.0f};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(made[i]->GetComponent<Transform>()->position.x, 100.0f + expected[i], 1e-4f) << i;
        // The spawn offset is a fraction of the shooter's size: 0.5 x 40 puts the muzzle 20 units
        // ahead.
        EXPECT_NEAR(made[i]->GetComponent<Transform>()->position.y, 20.0f, 1e-4f) << "the muzzle";
    }
}

TEST_F(TurretFiring, BurstsAndLongFramesFireEveryShotThatFellDue)
{
    TurretInstance turret;
    turret.definition = &definition;
    turret.alwaysFire = true;
    definition.burstShots = 3;
    definition.burstCooldownTimer = 0.125f; // times a float holds exactly
    definition.cooldownTimer = 2.0f;
    // A shot is due at once with two more to follow it, which is the state at the start of a full
    // burst of three.
    turret.timeUntilNext = 0.0f;
    turret.burstShotsLeft = 2;

    std::vector<float> shotTimes;
    // Step 0 passes no time, so that the shot already due is recorded at 0. An eighth of a second
    // is exactly 8 steps, and a fourth burst would start at 6.75 s, after the loop ends.
    for (int step = 0; step <= 320; ++step) // 5 s in steps of 1/64 s
    {
        const std::size_t before = PoolSize();
        TurretUpdate(turret, {}, step == 0 ? 0.0f : 1.0f / 64.0f, nullptr, 1.0f, 1.0f);
        for (std::size_t i = before; i < PoolSize(); ++i)
            shotTimes.push_back(static_cast<float>(step) / 64.0f);
    }
    // Three shots an eighth of a second apart; the next burst 2 s after the last shot.
    const std::vector<float> expected = {0.0f, 0.125f, 0.25f, 2.25f, 2.375f, 2.5f, 4.5f, 4.625f, 4.75f};
    ASSERT_EQ(shotTimes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(shotTimes[i], expected[i], 1e-3f) << i;

    TurretInstance steady;
    steady.definition = &definition;
    steady.alwaysFire = true;
    // Both turrets share this definition by pointer, so the change would affect the burst turret
    // too; it isn't updated again.
    definition.burstShots = 0;
    definition.cooldownTimer = 1.0f;
    steady.timeUntilNext = 1.0f;
    const std::size_t before = PoolSize();
    // Shots fall due at 1, 2, 3, 4 and 5 s. The last one falls on the very end of the frame and
    // still counts.
    TurretUpdate(steady, {}, 5.0f, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(PoolSize() - before, 5u) << "a 5 s frame at one shot a second";
}

TEST_F(TurretFiring, TurretsHoldFireBeforeLaunchAndWithNoCooldown)
{
    TurretInstance turret;
    turret.definition = &definition;
    turret.timeUntilNext = 0.0f;
    const std::size_t before = PoolSize();
    TurretUpdate(turret, {}, 1.0f, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(PoolSize(), before) << "not launched";
    turret.alwaysFire = true;
    // With no time between shots, the catching up that fires several in one long frame would have
    // no end, so such a turret must not fire at all.
    for (float cooldown : {0.0f, -1.0f})
    {
        definition.cooldownTimer = cooldown;
        TurretUpdate(turret, {}, 1.0f, nullptr, 1.0f, 1.0f);
        EXPECT_EQ(PoolSize(), before) << cooldown;
    }
}

TEST_F(TurretFiring, ProjectilesAreDrawnByWeightAndUnknownNamesAbandonTheShot)
{
    // Weights of 3 and 1 give the light entry three quarters of the draws. The damage multiplier
    // serves here just to tell the two apart.
    definition.projectiles = {{"TestBolt", 3, 1, 1, 1}, {"TestBolt", 1, 2, 1, 1}};
    int heavy = 0, light = 0;
    for (int i = 0; i < 4000; ++i)
    {
        const ProjectileEntry* entry = ChooseProjectile(definition);
        ASSERT_NE(entry, nullptr);
        (entry->damageMultiplier == 2.0f ? heavy : light) += 1;
    }
    // Over 4000 draws the share strays by about 0.007 as a rule, so 0.05 leaves ample room for
    // chance.
    EXPECT_NEAR(static_cast<float>(light) / static_cast<float>(light + heavy), 0.75f, 0.05f);

    // Scenery exists and has the greater weight. If it took part in the draw it would come up five
    // times in six, so 50 tries would expose it.
    definition.projectiles = {{"Scenery", 5, 1, 1, 1}, {"TestBolt", 1, 2, 1, 1}};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ChooseProjectile(definition)->name, "TestBolt")
            << "an archetype that is no projectile is passed over";

    // A name with no archetype at all ends in a null result, which callers must expect, and in a
    // line in the log.
    definition.projectiles = {{"NoSuchBolt", 1, 1, 1, 1}};
    EXPECT_EQ(ChooseProjectile(definition), nullptr);
    // The log is read from disk while the game is still running, so the line must have been
    // written out by then.
    EXPECT_NE(
        ReadWholeFile(SavePath("trace.log")).find("Invalid projectile name of NoSuchBolt. Not spawning projectile"),
        std::string::npos);
    definition.projectiles.clear();
    EXPECT_EQ(ChooseProjectile(definition), nullptr);
}

TEST_F(TurretFiring, SimulatedShotsHaveFlownForTheTimeLeft)
{
    TurretInstance turret;
    turret.definition = &definition;
    turret.timeUntilNext = 0.5f;
    const std::size_t before = PoolSize();
    // The turret is neither launched nor set to fire at will, yet shots are expected: the
    // simulation doesn't wait for either.
    SimulateShoot(turret, {}, 2.0f, 1.0f, 1.0f);
    const auto made = MadeSince(before);
    ASSERT_EQ(made.size(), 2u) << "at 0.5 s and 1.5 s";
    // Over 2 s, the shot fired at 0.5 s has flown for 1.5 s and the one at 1.5 s for 0.5 s, giving
    // 150 and 50 units at speed 100. The tolerance of 2 units equals 0.02 s of flight.
    EXPECT_NEAR(made[0]->GetComponent<Transform>()->position.y, 100.0f * 1.5f, 2.0f);
    EXPECT_NEAR(made[1]->GetComponent<Transform>()->position.y, 100.0f * 0.5f, 2.0f);
}
