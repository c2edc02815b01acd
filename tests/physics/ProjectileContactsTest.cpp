#include "physics/ProjectileContacts.h"

#include "ecs/Entity.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileColliders.h"
#include "physics/CollisionCellSize.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
class ProjectileContacts : public testing::Test
{
protected:
    void SetUp() override { collisionCellSize = 10.0f; }
    void TearDown() override { collisionCellSize = 0.0f; }

    Entity& Add(Vec2f at, float damage, Entity* owner, float radius = 5.0f)
    {
        shots.push_back(MakeTestShot(at, radius, damage, owner));
        AddColliderInfos(*shots.back(), records);
        return *shots.back();
    }
    // The shots' records catch up with where the shots are, then every contact is exchanged.
    void Collide(float dt)
    {
        RefreshColliderInfos(records, keys);
        CollideProjectiles(records, keys, runs, dt);
    }
    static void MoveTo(Entity& shot, Vec2f at) { shot.GetComponent<Transform>()->position = at; }
    static float Damage(Entity& shot) { return shot.GetComponent<Projectile>()->damage; }

    Entity player; // stands in for the player's ship as an owner
    std::vector<std::unique_ptr<Entity>> shots;
    std::vector<ProjectileColliderInfo> records;
    std::vector<std::uint64_t> keys;
    std::vector<CellRun> runs;
};
}

TEST_F(ProjectileContacts, OnlyShotsOfDifferentOwnersMeet)
{
    // Radius 5 each: shots up to 10 apart touch.
    Entity& bullet = Add({0.0f, 0.0f}, 1.0f, &player);
    Entity& asteroid = Add({8.0f, 0.0f}, 10.0f, nullptr);
    Entity& secondBullet = Add({-8.0f, 0.0f}, 5.0f, &player); // touches the first bullet
    Entity& mine = Add({-8.0f, 8.0f}, 3.0f, nullptr);         // touches the second bullet
    Entity& enemyShot = Add({10.0f, 6.0f}, 2.0f, nullptr);    // touches the asteroid
    Collide(1.0f / 60.0f);

    EXPECT_TRUE(bullet.isDestroyed) << "1 - 10 leaves it spent";
    EXPECT_FLOAT_EQ(Damage(asteroid), 9.0f);
    EXPECT_FALSE(asteroid.isDestroyed);
    EXPECT_FLOAT_EQ(Damage(secondBullet), 2.0f) << "player shots never meet each other";
    EXPECT_FALSE(secondBullet.isDestroyed);
    EXPECT_TRUE(mine.isDestroyed);
    EXPECT_FLOAT_EQ(Damage(enemyShot), 2.0f) << "ownerless objects pass through one another";
    EXPECT_FALSE(enemyShot.isDestroyed);
}

TEST_F(ProjectileContacts, PairsAreFoundAcrossCellsOnEitherSideOfTheOrigin)
{
    struct Case
    {
        Vec2f a, b;
        bool touch;
    };
    const Case cases[] = {
        {{-12.0f, 0.0f}, {-3.0f, 0.0f}, true},      // cells -1 and 0 (truncated toward zero)
        {{-25.0f, -25.0f}, {-18.0f, -19.0f}, true}, // cells (-2, -2) and (-1, -1)
        {{95.0f, 41.0f}, {104.0f, 41.0f}, true},    // cells 9 and 10
        {{95.0f, 41.0f}, {106.0f, 41.0f}, false},   // 11 apart, radii add to 10
        {{0.0f, 0.0f}, {0.0f, 40.0f}, false},
    };
    for (const Case& c : cases)
    {
        shots.clear();
        records.clear();
        Entity& bullet = Add(c.a, 50.0f, &player);
        Add(c.b, 3.0f, nullptr);
        Collide(1.0f / 60.0f);
        EXPECT_EQ(Damage(bullet) < 50.0f, c.touch) << c.a.x << "," << c.a.y << " and " << c.b.x << "," << c.b.y;
    }
}

TEST_F(ProjectileContacts, AFastPairThatCrossesBetweenFramesStillMeets)
{
    Entity& bullet = Add({-12.0f, 0.0f}, 5.0f, &player, 2.0f);
    Entity& shell = Add({12.0f, 0.0f}, 5.0f, nullptr, 2.0f);
    Collide(1.0f / 60.0f);
    ASSERT_FLOAT_EQ(Damage(bullet), 5.0f);

    // In one frame each flies 20 units through the other: they end 16 apart, well past
    // touching (4), but met halfway.
    MoveTo(bullet, {8.0f, 0.0f});
    MoveTo(shell, {-8.0f, 0.0f});
    Collide(1.0f / 60.0f);
    EXPECT_TRUE(bullet.isDestroyed);
    EXPECT_TRUE(shell.isDestroyed);
}

TEST_F(ProjectileContacts, TheSweptTestSamplesTheFrameAtAbout600PerSecond)
{
    // Two shots pass each other on parallel lines 3.9 apart (radii add to 4): they touch
    // only while level with one another.
    ProjectileColliderInfo a;
    ProjectileColliderInfo b;
    a.radius = b.radius = 2.0f;
    a.previous = {-30.0f, 0.0f};
    a.current = {30.0f, 0.0f};
    b.previous = {30.0f, 3.9f};
    b.current = {-30.0f, 3.9f};
    EXPECT_TRUE(SweptTouch(a, b, 1.0f / 60.0f)) << "ten samples, one of them at the crossing";
    b.previous.y = b.current.y = 4.1f;
    EXPECT_FALSE(SweptTouch(a, b, 1.0f / 60.0f));
    // A frame of no time is one test where the shots are now.
    b.previous.y = b.current.y = 3.9f;
    EXPECT_FALSE(SweptTouch(a, b, 0.0f));
    b.current = {31.0f, 0.0f};
    EXPECT_TRUE(SweptTouch(a, b, 0.0f));
}

TEST_F(ProjectileContacts, TheBroadPhaseFindsEveryPairThatAllPairsFind)
{
    // Pairs of shots on a grid of clusters about 400 apart on both sides of the origin, each
    // pair near touching with up to 25 units of motion in the frame, radii up to half a
    // cell. A shot strays at most 82 from its cluster's centre and clusters stand at least
    // 360 apart, so every shot meets at most one other and the outcome does not depend on
    // the order the pairs are tried in.
    collisionCellSize = 112.0f;
    std::mt19937 random(99);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    struct Shot
    {
        Vec2f from, to;
        float radius, damage;
        bool players;
    };
    std::vector<Shot> field;
    for (int gx = -12; gx <= 12; ++gx)
        for (int gy = -12; gy <= 12; ++gy)
        {
            const Vec2f centre{gx * 400.0f + unit(random) * 20.0f, gy * 400.0f + unit(random) * 20.0f};
            for (int k = 0; k < 2; ++k)
            {
                const float radius = 2.0f + (unit(random) + 1.0f) * 27.0f;
                const Vec2f at = centre + Vec2f{unit(random), unit(random)} * 40.0f;
                const Vec2f step = Vec2f{unit(random), unit(random)} * 25.0f;
                // Most pairs are the player's shot against an ownerless one; some share an owner.
                const bool players = k == 0 ? unit(random) > -0.8f : unit(random) > 0.8f;
                field.push_back({at - step, at, radius, 2.0f + (unit(random) + 1.0f) * 5.0f, players});
            }
        }

    // The same field twice: once through the broad phase, once through every pair.
    std::vector<std::unique_ptr<Entity>> copies[2];
    std::vector<ProjectileColliderInfo> copyRecords[2];
    std::vector<std::uint64_t> copyKeys[2];
    for (int copy = 0; copy < 2; ++copy)
    {
        for (const Shot& shot : field)
        {
            copies[copy].push_back(MakeTestShot(shot.from, shot.radius, shot.damage, shot.players ? &player : nullptr));
            AddColliderInfos(*copies[copy].back(), copyRecords[copy]);
        }
        RefreshColliderInfos(copyRecords[copy], copyKeys[copy]);
        for (std::size_t i = 0; i < field.size(); ++i)
            MoveTo(*copies[copy][i], field[i].to);
        RefreshColliderInfos(copyRecords[copy], copyKeys[copy]);
    }
    std::vector<CellRun> runs;
    CollideProjectiles(copyRecords[0], copyKeys[0], runs, 1.0f / 60.0f);
    std::vector<ProjectileColliderInfo>& all = copyRecords[1];
    for (ProjectileColliderInfo& a : all)
        for (ProjectileColliderInfo& b : all)
            TryContact(a, b, 1.0f / 60.0f);

    int contacts = 0;
    for (std::size_t i = 0; i < field.size(); ++i)
    {
        EXPECT_EQ(Damage(*copies[0][i]), Damage(*copies[1][i])) << "shot " << i;
        EXPECT_EQ(copies[0][i]->isDestroyed, copies[1][i]->isDestroyed) << "shot " << i;
        contacts += Damage(*copies[1][i]) != field[i].damage ? 1 : 0;
    }
    EXPECT_GT(contacts, 100) << "the field is meant to hold many contacts";
    EXPECT_LT(contacts, static_cast<int>(field.size()) - 100) << "and many near misses";
}

TEST_F(ProjectileContacts, RecordsStayInCellOrderAsShotsMoveJoinAndLeave)
{
    // Frame after frame most shots drift a little, a few jump far, new shots join at the end
    // and spent ones leave, as in the pool. The records must come out in cell order each
    // time, with their keys, and none lost or doubled.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-300.0f, 300.0f), drift(-6.0f, 6.0f);
    for (int i = 0; i < 400; ++i)
        Add({across(random), across(random)}, 5.0f, nullptr);
    for (int frame = 0; frame < 30; ++frame)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (std::size_t i = 0; i < shots.size(); ++i)
        {
            Transform& at = *shots[i]->GetComponent<Transform>();
            at.position += i % 37 == 0 ? Vec2f{across(random), across(random)} : Vec2f{drift(random), drift(random)};
        }
        for (int k = 0; k < (frame % 5 == 0 ? 120 : 7); ++k)
            Add({across(random), across(random)}, 5.0f, nullptr);
        for (std::size_t i = static_cast<std::size_t>(frame); i < records.size(); i += 41)
            records[i].entity->isDestroyed = true;
        std::erase_if(records, [](const ProjectileColliderInfo& r) { return r.entity->isDestroyed; });

        RefreshColliderInfos(records, keys);
        ASSERT_EQ(keys.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            ASSERT_EQ(keys[i], CellKey(records[i].cell)) << i;
            ASSERT_EQ(records[i].cell, CellAt(records[i].current)) << i;
            if (i > 0)
            {
                ASSERT_LE(keys[i - 1], keys[i]) << "records " << i - 1 << " and " << i;
            }
        }
        std::set<const Entity*> seen;
        for (const ProjectileColliderInfo& record : records)
            seen.insert(record.entity);
        std::size_t alive = 0;
        for (const auto& shot : shots)
            alive += shot->isDestroyed ? 0 : 1;
        ASSERT_EQ(seen.size(), records.size()) << "no record twice";
        ASSERT_EQ(seen.size(), alive) << "and every live shot once";
    }
}
