// Enemy behaviours steering real ships in the running engine: who gets the steering, how
// each behaviour thrusts and turns, and what the guns do.
#include "engine/Angles.h"
#include "game/RunState.h"
#include "game/ships/ai/ChargeShipAI.h"
#include "game/ships/ai/CirclingShipAI.h"
#include "game/ships/ai/RandomShipAI.h"
#include "game/ships/ai/RoamingShipAI.h"
#include "game/ships/ai/StationaryShipAI.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "game/ships/ai/TreasureShipAI.h"

#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "game/ships/ShipCollisionSystem.h"
#include "game/ships/turrets/TurretInstance.h"
#include "graphics/Texture.h"
#include "physics/Rotation.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float Dt = 1.0f / 60.0f;

// Dereferences without a check, so it is meant for ships added as enemies, which carry this
// controller.
EnemyShipController& Controller(Entity& ship)
{
    return *ship.GetComponent<EnemyShipController>();
}

// Appends a copy of the behaviour and returns the stored one, so a test can watch or change it
// later. The order of the calls is the order of priority. The reference stays good when more
// behaviours are added, because each lives in its own heap object and the list moves only the
// pointers.
template <typename AI>
AI& Give(Entity& ship, AI behaviour = {})
{
    auto& list = Controller(ship).behaviours;
    list.emplace_back(AI::StaticType, std::make_unique<AI>(behaviour));
    return static_cast<AI&>(*list.back().second);
}

Entity& Enemy(Vec2f at, const TileList& tiles = {{{0, 0}, BuildingType::ControlRoom}})
{
    return AddTestShip(tiles, false, at);
}

Vec2f Acceleration(Entity& ship)
{
    return ship.GetComponent<PhysicsAdvanced>()->acceleration;
}

// The entity is found by its name, so the spelling matters. The manager takes ownership of it.
void AddPlacedEndPoint(Vec2f at)
{
    auto end = std::make_unique<Entity>();
    end->name = "EndPoint";
    Transform transform;
    transform.position = at;
    end->AddComponent(transform);
    EntityManager::Get().AddEntity(std::move(end));
}

// The world's entities stepped at a steady 60 frames a second without drawing, so motion
// does not depend on how fast the machine draws.
void Simulate(int frames)
{
    for (int i = 0; i < frames; ++i)
        EntityManager::Get().Update(Dt);
}

// The angle from a to b, in (-pi, pi].
float AngleBetween(Vec2f a, Vec2f b)
{
    // The cross product gives the sine part and the dot product the cosine part, so neither vector
    // has to be normalised: from (1, 0) to (0, 5) this is atan2(5, 0), a quarter turn.
    // Counterclockwise is positive.
    return std::atan2(a.x * b.y - a.y * b.x, a.Dot(b));
}
}

TEST(ShipAI, TheFirstWillingSteeringBehaviourSteersAndGunsRunBeside)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    AddPlacedEndPoint({0.0f, 5000.0f});
    Entity& enemy = Enemy({0.0f, 2000.0f});
    // The circling is given before the charge, so it is asked first and the charge steers only
    // when it declines. The guns come last and still run, since they do not compete for the
    // steering.
    CirclingShipAI& circling = Give<CirclingShipAI>(enemy);
    ChargeShipAI& charge = Give<ChargeShipAI>(enemy);
    StationaryShipAI& guns = Give<StationaryShipAI>(enemy);

    struct Case
    {
        const char* what;
        float distance;
        bool circles;
    };
    const Case cases[] = {
        {"within the activation distance the circling steers", 2000.0f, true},
        {"beyond it the charge takes over", 3000.0f, false},
        {"and back again", 2400.0f, true},
    };
    for (const Case& c : cases)
    {
        // The ship is placed by hand and just its controller is updated, so nothing moves it
        // between cases. The default activation distance is 2500: 2000 and 2400 lie within it,
        // 3000 beyond. The third case shows that the charge gives the steering back.
        enemy.GetComponent<Transform>()->position = {0.0f, c.distance};
        Controller(enemy).Update(enemy, Dt);
        EXPECT_EQ(circling.active, c.circles) << c.what;
        EXPECT_EQ(charge.active, !c.circles) << c.what;
        EXPECT_TRUE(guns.active) << c.what << ": turret work runs beside either";
        // The test sets no target; the controller finds the player by itself.
        EXPECT_EQ(Controller(enemy).target, &player);
    }

    // A wreck stops accelerating and runs nothing.
    enemy.GetComponent<PhysicsAdvanced>()->acceleration = {10.0f, 10.0f};
    enemy.GetComponent<Ship>()->destroyed = true;
    Controller(enemy).Update(enemy, Dt);
    EXPECT_EQ(Acceleration(enemy), Vec2f(0.0f, 0.0f));
}

TEST(ShipAI, ACirclingShipClosesInCirclesAndBacksOffByDistance)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    AddPlacedEndPoint({0.0f, -5000.0f}); // the player flies toward -y, the enemy sits on that line
    Entity& enemy = Enemy({});
    CirclingShipAI& circling = Give<CirclingShipAI>(enemy);
    struct Case
    {
        const char* what;
        float distance;
        float degrees; // between the way to the player and the thrust
    };
    // The default distances are 1000 for backing up and 1500 for circling, so 800, 1200 and 2000
    // fall one in each zone. A right angle is pure circling; 45 degrees less leans toward the
    // player and 45 more leans away.
    const Case cases[] = {
        {"close: backing off", 800.0f, 135.0f},
        {"in the ring: across", 1200.0f, 90.0f},
        {"far: closing in", 2000.0f, 45.0f},
    };
    for (const Case& c : cases)
    {
        enemy.GetComponent<Transform>()->position = {0.0f, c.distance};
        // Set again for each case so the direction does not carry over from the update before.
        circling.goRight = true;
        Controller(enemy).Update(enemy, Dt);
        const Vec2f toPlayer{0.0f, -c.distance};
        // The sign is dropped because it tells merely on which side the ship circles.
        EXPECT_NEAR(std::fabs(AngleBetween(toPlayer, Acceleration(enemy))), c.degrees * Pi / 180.0f, 1e-3f) << c.what;
        // The default acceleration factor is 0.8, and the strength of the thrust is the same in
        // all three zones.
        EXPECT_NEAR(Acceleration(enemy).Length(), 0.8f * enemy.GetComponent<Ship>()->thrusterForce, 1e-2f);
    }
}

TEST(ShipAI, RoamingChargingAndRandomShipsFlyWhereTheyShould)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    launched = false; // no guns
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true, {-3000.0f, 0.0f});
    // Keeps the target alive, so the charger has something to fly at for the whole run.
    player.GetComponent<Ship>()->immortal = true;

    // A roamer with no target change flies to its point and stays near it.
    Entity& roamer = Enemy({0.0f, 0.0f});
    RoamingShipAI roaming;
    // The range for target changes is left at its default of 0 to 0, so this point stays the goal.
    roaming.targetPos = {0.0f, 1500.0f};
    Give(roamer, roaming);
    // A charger turns onto the player and flies at it.
    Entity& charger = Enemy({3000.0f, 3000.0f});
    Give<ChargeShipAI>(charger);
    // Two random ships 150 apart part.
    Entity& first = Enemy({5000.0f, -3000.0f});
    // The two ships know each other as a pair by these names, so the names have to match what the
    // behaviour looks for.
    first.name = "RandomShip1";
    Give<RandomShipAI>(first);
    Entity& second = Enemy({5150.0f, -3000.0f});
    second.name = "RandomShip2";
    Give<RandomShipAI>(second);

    Simulate(3); // the renamed pair find each other from the second frame on
    EXPECT_LT(first.GetComponent<PhysicsAdvanced>()->velocity.x, 0.0f) << "RandomShip1 backs away to the left";
    EXPECT_GT(second.GetComponent<PhysicsAdvanced>()->velocity.x, 0.0f);

    const Vec2f target{0.0f, 1500.0f};
    // Measured after the first three frames, from where the player started. The way is about 6700
    // long at the outset, so closing in by 1000 leaves ample room.
    const float before = (charger.GetComponent<Transform>()->position - Vec2f{-3000.0f, 0.0f}).Length();
    float closest = 1e9f;
    // 30 steps of 10 frames make 5 simulated seconds. The distance is sampled between steps, so a
    // pass through the point may be caught slightly off it.
    for (int step = 0; step < 30; ++step)
    {
        Simulate(10);
        closest = std::min(closest, (roamer.GetComponent<Transform>()->position - target).Length());
    }
    const Transform& chargerAt = *charger.GetComponent<Transform>();
    const Vec2f toPlayer = Vec2f{-3000.0f, 0.0f} - chargerAt.position;
    EXPECT_LT(toPlayer.Length(), before - 1000.0f) << "the charger closed in";
    // The dot product divided by the length is the cosine of the angle between nose and player;
    // 0.9 allows about 26 degrees.
    EXPECT_GT(Facing(chargerAt.rotation).Dot(toPlayer) / toPlayer.Length(), 0.9f) << "nose on the player";

    // Full thrust at a fixed point overshoots it: the roamer swings through it and back.
    for (int step = 0; step < 60; ++step)
    {
        Simulate(10);
        closest = std::min(closest, (roamer.GetComponent<Transform>()->position - target).Length());
    }
    EXPECT_LT(closest, 250.0f) << "the roamer reached its point";
    // The bound is wide because this samples one moment of the swing; it catches a ship that flies
    // off for good.
    EXPECT_LT((roamer.GetComponent<Transform>()->position - target).Length(), 3500.0f) << "and stays about it";
}

// A rammer against a ship that holds still: each charge ends in one short contact (the bump
// parts them and the charge breaks off) and the rammer comes again. Pinned to the hull it
// touched again every frame or two, dozens of contacts in twenty seconds, shoving the ship
// ever further.
TEST(ShipAI, ARammerBouncesOffBreaksOffAndComesAgain)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    launched = false; // no guns
    ShipCollisionSystem::Get().bounce = 0.5f;
    const TileList block = {{{0, 0}, BuildingType::ControlRoom},
                            {{1, 0}, BuildingType::ShieldingTile},
                            {{0, 1}, BuildingType::ShieldingTile},
                            {{1, 1}, BuildingType::ShieldingTile}};
    Entity& player = AddTestShip(block, true, {0.0f, 0.0f});
    player.GetComponent<Ship>()->immortal = true;
    player.GetComponent<PlayerShipController>()->controlsEnabled = false;
    Entity& rammer = Enemy({900.0f, 0.0f}, block);
    Give<ChargeShipAI>(rammer);

    int contacts = 0;
    int longest = 0;
    int run = 0;
    for (int frame = 0; frame < 20 * 60; ++frame)
    {
        EntityManager::Get().Update(Dt);
        ShipCollisionSystem::Get().Update(Dt);
        if (player.GetComponent<Ship>()->collidedThisFrame)
        {
            contacts += run == 0;
            longest = std::max(longest, ++run);
        }
        else
            run = 0;
    }
    EXPECT_GE(contacts, 2) << "the rammer came again after its first hit";
    EXPECT_LE(contacts, 8) << "each charge hits once, then breaks off";
    EXPECT_LT(longest, 2 * 60) << "no contact lasts two seconds";
}

TEST(ShipAI, GunPlatformsHoldStillAndShootOnlyWithinReach)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    const TileList tiles = {
        {{0, 0}, BuildingType::ControlRoom}, {{1, 0}, BuildingType::AttachmentPort}, {{0, 1}, BuildingType::CargoTile}};
    // The platform stands 1600 away, out of its reach of 1500, and the hoard 1400 away, within it.
    // So distance keeps the first gun quiet, and the default doesShoot of false the second.
    Entity& platform = Enemy({0.0f, 1600.0f}, tiles);
    Entity& hoard = Enemy({1400.0f, 0.0f}, tiles);
    for (Entity* ship : {&platform, &hoard})
    {
        auto& port = ship->GetComponent<Ship>()->buildings.at({1, 0});
        port.turret = std::make_unique<TurretInstance>();
        FindTurret(*port.turret, "Basic Turret");
    }
    StationaryShipAI stationary;
    stationary.activateRadius = 1500.0f;
    Give(platform, stationary);
    TreasureShipAI treasure;
    treasure.activateRadius = 1500.0f;
    Give(hoard, treasure);
    // Gives the platform a drift, so the zero velocity checked below has to come from its
    // behaviour.
    platform.GetComponent<PhysicsAdvanced>()->velocity = {100.0f, 0.0f};

    // The controllers are updated directly, without stepping the world, so the ships and the
    // player stay at the distances chosen above.
    Controller(platform).Update(platform, Dt);
    Controller(hoard).Update(hoard, Dt);
    const TurretInstance& platformGun = *platform.GetComponent<Ship>()->buildings.at({1, 0}).turret;
    const TurretInstance& hoardGun = *hoard.GetComponent<Ship>()->buildings.at({1, 0}).turret;
    EXPECT_TRUE(platformGun.disabled) << "the player is 1600 away, beyond 1500";
    EXPECT_EQ(platform.GetComponent<PhysicsAdvanced>()->velocity, Vec2f(0.0f, 0.0f)) << "held still";
    EXPECT_TRUE(hoardGun.disabled) << "a treasure ship that may not shoot stays quiet even in reach";
    EXPECT_GT(TotalParticleCount(), 0u) << "its hold sparkles";

    // Brings the player to 1300 from the platform, inside its reach, without moving the platform.
    player.GetComponent<Transform>()->position = {0.0f, 300.0f};
    Controller(platform).Update(platform, Dt);
    EXPECT_FALSE(platformGun.disabled);
    // Rotation 0 points along +y, so straight down is half a turn.
    EXPECT_NEAR(platformGun.rotation, Pi, 1e-4f) << "aimed straight down at the player";
    // The behaviour also gives the ship its own sprite sheet while it runs.
    EXPECT_EQ(platform.GetComponent<Ship>()->spriteSheet.texture->filename,
              std::string(StationaryShipAI::SpriteSheetPath));
}

TEST(ShipAI, SwarmingShipsOrbitThePlayerAndLeaveTheSwarmWhenTheyGo)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    launched = false;
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    player.GetComponent<Ship>()->immortal = true;
    SwarmingShipAI::ClearSwarm();
    // Each drone orbits at a random phase: a fixed seed makes the run the same every time.
    RandomEngine().seed(20270101u);
    std::vector<Entity*> drones;
    for (int i = 0; i < 4; ++i)
    {
        Entity& drone = Enemy({2500.0f + 150.0f * static_cast<float>(i), 2500.0f});
        Give<SwarmingShipAI>(drone);
        drones.push_back(&drone);
    }
    Simulate(1);
    ASSERT_EQ(SwarmingShipAI::Swarm().size(), 4u);
    Simulate(600);
    const float orbit = player.GetComponent<Ship>()->boundingRadius + SwarmingShipAI::PlayerSpace;
    for (Entity* drone : drones)
    {
        const Transform& at = *drone->GetComponent<Transform>();
        EXPECT_LT(at.position.Length(), orbit + 1500.0f) << "it gathered around the player";
        const Vec2f toPlayer = at.position * -1.0f;
        EXPECT_GT(Facing(at.rotation).Dot(toPlayer) / toPlayer.Length(), 0.999f) << "it faces the player";
    }

    drones[2]->isDestroyed = true;
    Simulate(1); // deleted at the end of the frame
    EXPECT_EQ(SwarmingShipAI::Swarm().size(), 3u) << "the swarm never keeps a ship that is gone";
    game.StepFrames(2); // and the others fly on through real frames
    SwarmingShipAI::ClearSwarm();
    EXPECT_TRUE(SwarmingShipAI::Swarm().empty());
}
