// The hazards of a flight in the running engine: where spawned things are put, timed
// spawners, the streaming fields, single asteroids with their arrows, mines and the wind.
#include "engine/Angles.h"
#include "game/content/AsteroidField.h"
#include "game/content/AsteroidSpawner.h"
#include "game/content/HazardField.h"
#include "game/content/Mine.h"
#include "game/content/MineField.h"
#include "game/content/Spawner.h"
#include "game/content/SpawningProperties.h"
#include "game/content/Wind.h"

#include "engine/GameFlow.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/ArrowToEnd.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/ShipGrid.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Adds an entity that stays exactly where it is put, as it has no SpawningProperties to move it.
// The manager owns it; the caller gets a reference.
Entity& AddPlaced(const std::string& name, Vec2f at)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    Transform transform;
    transform.position = at;
    entity->AddComponent(transform);
    return *EntityManager::Get().AddEntity(std::move(entity));
}

// An entity to be placed, initialised as a spawn would be.
Entity Placed(const std::string& name, float spreadDegrees, float minimum, float maximum)
{
    Entity entity;
    entity.name = name;
    entity.AddComponent(Transform{});
    SpawningProperties properties;
    // The tests give the spread in degrees, while the component holds radians.
    properties.spawnSpread = spreadDegrees * Pi / 180.0f;
    properties.minimumDistanceFromPlayer = minimum;
    properties.maximumDistanceFromPlayer = maximum;
    entity.AddComponent(properties);
    // Init does the placing. The entity is handed back by value and is not added to the manager,
    // so an "EndPoint" made here cannot be found as the end point by a later placement.
    entity.Init();
    return entity;
}

// The angle in radians from the x axis, between -Pi and Pi: (1, 0) gives 0 and (0, 1) gives Pi /
// 2.
float AngleOf(Vec2f v)
{
    return std::atan2(v.y, v.x);
}

// Takes a field through the steps of a spawn: components in the order Load demands (placement
// before field), then Load, then the hand-over to the manager, then Init. By the time Init
// returns, the field has been placed and prewarmed and has replaced an older one of its kind.
// Without a density argument the field keeps its own default.
template <typename Field>
Entity& AddField(const std::string& turretName, float speed, float density = Field{}.density)
{
    auto entity = std::make_unique<Entity>();
    entity->name = "Field";
    entity->AddComponent(Transform{});
    entity->AddComponent(SpawningProperties{});
    Field field;
    field.speed = speed;
    field.density = density;
    FindTurret(field.turret, turretName);
    entity->AddComponent(field);
    entity->Load();
    // The pointer is given away here, so Init runs through the reference to the entity the manager
    // holds.
    Entity& added = *EntityManager::Get().AddEntity(std::move(entity));
    added.Init();
    return added;
}
}

TEST(Hazards, PlacementKeepsItsDistanceAndSpreadAroundTheEndPoint)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // Away from the origin, so that a placement measured from the origin instead of from the ship
    // would fail.
    const Vec2f player{100.0f, 200.0f};
    Entity& ship = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true, player);

    // With no end point yet, the end point goes its distance away within its spread of (1, 0).
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        // The limits of 10 and 20 are there to be ignored: the end point goes endPointDistance
        // away whatever they say. No attempt leaves an end point behind, so all twenty start from
        // the same state.
        Entity end = Placed("EndPoint", 30.0f, 10.0f, 20.0f);
        const Vec2f offset = end.GetComponent<Transform>()->position - player;
        EXPECT_NEAR(offset.Length(), endPointDistance, 0.5f);
        EXPECT_LE(std::fabs(AngleOf(offset)), 30.0f * Pi / 180.0f + 1e-4f);
    }

    // From here on there is an end point, straight along y from the player, so the middle of the
    // spread turns from angle 0 to Pi / 2.
    AddPlaced("EndPoint", player + Vec2f{0.0f, 5000.0f});
    struct Case
    {
        const char* what;
        float spread;
    };
    // Equal minimum and maximum distances leave only the angle open, so the exact spot can be
    // checked. A spread of 360 degrees is expected to land in the same place as none at all.
    for (const Case& c : {Case{"no spread", 0.0f}, Case{"a whole turn of spread", 360.0f}})
    {
        Entity placed = Placed("Buoy", c.spread, 1000.0f, 1000.0f);
        const Vec2f at = placed.GetComponent<Transform>()->position;
        EXPECT_NEAR(at.x, player.x, 0.01f) << c.what << ": straight toward the end point";
        EXPECT_NEAR(at.y, player.y + 1000.0f, 0.01f) << c.what;
    }
    // The spread counts to either side: 45 degrees around Pi / 2 allows angles from 45 to 135
    // degrees. The distance bounds below leave one unit for rounding.
    Entity wide = Placed("Buoy", 45.0f, 2000.0f, 3000.0f);
    const Vec2f offset = wide.GetComponent<Transform>()->position - player;
    EXPECT_GE(offset.Length(), 1999.0f);
    EXPECT_LE(offset.Length(), 3001.0f);
    EXPECT_LE(std::fabs(AngleOf(offset) - Pi / 2.0f), Pi / 4.0f + 1e-4f);

    // The player's ship is never moved.
    Entity& again = ship;
    again.GetComponent<Transform>()->position = player;
    SpawningProperties properties;
    again.AddComponent(properties);
    // Init is called on the stored component alone, so the ship's other components are not
    // initialised a second time.
    again.GetComponent<SpawningProperties>()->Init(again);
    EXPECT_EQ(again.GetComponent<Transform>()->position, player);
}

TEST(Hazards, ASpawnerMakesUpTheSpawnsALongFrameCoveredUntilItsCountRunsOut)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // The archetype has a position of its own and a placement, so the check on where the buoys end
    // up shows that the spawner's place wins over both.
    LoadTestArchetypes({{"TestBuoy", R"({"Transform": {"pos": [5, 5]}, "SpawningProperties": {}})"}});
    auto buoys = [] { return EntityManager::Get().FindEntities("TestBuoy").size(); };

    struct Case
    {
        const char* what;
        int count;
        bool destroyAfter;
        float rate;
        float frame;
        std::size_t made;
        bool survives;
    };
    // The made column counts both updates together. A rate is the time between spawns: 0.5 over
    // two frames of 50 gives 100 / 0.5 = 200. A rate of 1e-6 would ask for about 100,000 in a
    // frame of 0.1, so each frame is cut to MaxSpawnsPerFrame. With a count of 3 the first frame
    // uses up all three and the second adds nothing.
    const Case cases[] = {
        {"three spawns left, five intervals: three", 3, true, 1.0f, 5.0f, 3, false},
        {"kept after its last spawn, spawning nothing more", 3, false, 1.0f, 5.0f, 3, true},
        {"a negative count never runs out", -1, true, 0.5f, 50.0f, 200, true},
        {"a rate of 0 would never end the frame: it is refused", -1, true, 0.0f, 5.0f, 0, true},
        {"a rate of a microsecond makes a frame's worth, no more", -1, true, 1e-6f, 0.1f,
         2 * Spawner::MaxSpawnsPerFrame, true},
    };
    for (const Case& c : cases)
    {
        // Buoys of earlier cases stay in the manager, so a case is judged by the difference.
        const std::size_t before = buoys();
        // Kept out of the manager, so the two calls of Update below are the only time that passes
        // for it.
        Entity spawnerEntity;
        Transform at;
        at.position = {-700.0f, 300.0f};
        at.rotation = 1.0f;
        spawnerEntity.AddComponent(at);
        Spawner spawner;
        spawner.spawnCount = c.count;
        spawner.destroyAfterSpawn = c.destroyAfter;
        spawner.spawnRate = c.rate;
        spawner.spawnAtPosition = true;
        spawner.archetypes = {"TestBuoy"};
        spawnerEntity.AddComponent(spawner);
        spawnerEntity.Update(c.frame);
        spawnerEntity.Update(c.frame);
        EXPECT_EQ(buoys() - before, c.made) << c.what << " (two frames)";
        EXPECT_EQ(!spawnerEntity.isDestroyed, c.survives) << c.what;
    }
    // Spawned at the spawner's place, and marked placed there.
    const Entity* made = EntityManager::Get().FindEntity("TestBuoy");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Transform>()->position, Vec2f(-700.0f, 300.0f));
    EXPECT_TRUE(made->GetComponent<SpawningProperties>()->placed);
    // Both faulty rates go through two updates, yet each is reported once.
    EXPECT_EQ(CountOf(game.TraceLog(), "[ERROR] Spawn rate of 0 in Spawner must be above 0"), 1u);
    EXPECT_EQ(CountOf(game.TraceLog(), "would make more than 256 a frame; the rest is dropped"), 1u);
}

TEST(Hazards, AFieldFillsThePlayAreaButTheStartAndReplacesAnOlderField)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}, {{0, 1}, BuildingType::CargoTile}}, true);
    // The room the prewarm has to leave around the start: the hull's radius plus 500, measured
    // below from the origin.
    const float clearance = player.GetComponent<Ship>()->boundingRadius + 500.0f;

    Entity& first = AddField<AsteroidField>("Asteroid Field", 400.0f);
    const Vec2f at = first.GetComponent<Transform>()->position;
    EXPECT_NEAR(at.Length(), FieldRadius(), 1.0f) << "beyond the end point, in any direction";
    // A rotation of 0 faces along +y and Pi / 2 along +x, hence sine for x and cosine for y. The
    // dot product with the unit vector back to the origin is 1 only when the two directions agree.
    const Vec2f facing{std::sin(first.GetComponent<Transform>()->rotation),
                       std::cos(first.GetComponent<Transform>()->rotation)};
    EXPECT_NEAR(facing.Dot(at * (-1.0f / at.Length())), 1.0f, 1e-4f) << "it faces the origin";
    // The pool can also hold projectiles already marked destroyed, so the loop skips those before
    // it counts and measures.
    const auto& pool = ProjectileManager::Get().Projectiles();
    std::size_t live = 0;
    for (const auto& shot : pool)
        if (!shot->isDestroyed)
        {
            ++live;
            EXPECT_GE(shot->GetComponent<Transform>()->position.Length(), clearance);
        }
    EXPECT_GT(live, 20u) << "the prewarm filled the play area";
    EXPECT_EQ(EntityManager::Get().FindEntities("AsteroidsBackground").size(), 1u);

    // No frame is stepped between the two fields, so the older one is expected to be marked
    // destroyed but still there to be read through its reference.
    Entity& second = AddField<AsteroidField>("Asteroid Field", 400.0f);
    EXPECT_TRUE(first.isDestroyed);
    EXPECT_FALSE(second.isDestroyed);
    std::size_t skies = 0;
    // FindEntities can still return skies marked destroyed, so only the unmarked ones are added
    // up.
    for (const Entity* sky : EntityManager::Get().FindEntities("AsteroidsBackground"))
        skies += sky->isDestroyed ? 0 : 1;
    EXPECT_EQ(skies, 1u) << "the newer field's sky replaces the older one's";
    Entity& mines = AddField<MineField>("Mine Field", 300.0f);
    EXPECT_FALSE(second.isDestroyed) << "fields of the other kind stay";
    EXPECT_FALSE(mines.isDestroyed);
}

TEST(Hazards, AFieldWithoutProjectilesOrSpeedIsReportedAndLeftAlone)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    // A definition that exists but lists no projectiles, which is a different case from a turret
    // with no definition. The field keeps a pointer to it, so it has to outlive the calls below.
    TurretDefinition empty;
    // Built by hand because AddField looks its turret up by name and would replace the empty
    // definition.
    auto entity = std::make_unique<Entity>();
    entity->AddComponent(Transform{});
    entity->AddComponent(SpawningProperties{});
    AsteroidField field;
    field.turret.definition = &empty;
    entity->AddComponent(field);
    entity->Load();
    Entity& bare = *EntityManager::Get().AddEntity(std::move(entity));
    bare.Init();
    // Its placement, which comes first, has put it somewhere; it is not turned to the origin.
    EXPECT_EQ(bare.GetComponent<Transform>()->rotation, 0.0f) << "not aimed";

    // Taken after the bare field's Init, so the difference is due to the mine field alone.
    const std::size_t before = ProjectileManager::Get().Projectiles().size();
    AddField<MineField>("Mine Field", 0.0f);
    EXPECT_EQ(ProjectileManager::Get().Projectiles().size(), before) << "no prewarm at speed 0";
    const std::string log = game.TraceLog();
    EXPECT_EQ(CountOf(log, "[ERROR] No projectiles found in AsteroidField component"), 1u) << log;
    EXPECT_EQ(CountOf(log, "[ERROR] Speed is 0 in MineField component"), 1u);

    // The field must come after its placement in the file, or its distances are overwritten.
    Entity wrongOrder;
    // Components keep the order in which they are added, which stands in for the order in the
    // file. Load alone makes the check, so neither entity needs Init or a place in the manager.
    wrongOrder.AddComponent(MineField{});
    wrongOrder.AddComponent(SpawningProperties{});
    wrongOrder.Load();
    Entity noPlacement;
    noPlacement.AddComponent(MineField{});
    noPlacement.Load();
    // The trace is read again because the earlier string is a copy from before these two entities
    // were loaded.
    const std::string later = game.TraceLog();
    EXPECT_EQ(CountOf(later, "[ERROR] MineField component must be below SpawningProperties component in the JSON file"),
              1u);
    EXPECT_EQ(CountOf(later, "[ERROR] Spawning Properties component not found in entity with MineField component"), 1u);
}

TEST(Hazards, ADamagedDensityFillsTheFieldNoFurtherThanItsLimit)
{
    // A density of 2 where 2,000 was meant asks for about a billion mines; zero and NaN for
    // endless ones. The field is filled to its limit, once, and says so.
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    for (const float density : {2.0f, 0.0f, std::nanf("")})
    {
        SCOPED_TRACE(density);
        // Measured anew for each density, so the limit applies to what this one field adds.
        const std::size_t before = ProjectileManager::Get().Projectiles().size();
        AddField<MineField>("Mine Field", 300.0f, density);
        EXPECT_LE(ProjectileManager::Get().Projectiles().size() - before,
                  static_cast<std::size_t>(MaxFieldObjects) + 10)
            << "the limit, give or take the last step of the prewarm";
        // Clears the pool before the next density. The update has a frame time of 0, so it does
        // its housekeeping without any flight time passing.
        ProjectileManager::Get().DestroyAll();
        ProjectileManager::Get().Update(0.0f);
    }
    EXPECT_EQ(CountOf(game.TraceLog(), "component would fill its field with more than 20000 objects; it holds 20000"),
              3u);
}

TEST(Hazards, AMineBlowsOnItsFuseAndSparesTheControlRoom)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom},
                                  {{1, 0}, BuildingType::ShieldingTile},
                                  {{2, 0}, BuildingType::ShieldingTile},
                                  {{3, 0}, BuildingType::ShieldingTile},
                                  {{0, 1}, BuildingType::CargoTile}},
                                 true);
    Ship& ship = *player.GetComponent<Ship>();
    PlayerShipController& purse = *player.GetComponent<PlayerShipController>();
    // Less than the mine's damage of 5, so one hit breaks the hold.
    ship.buildings.at({0, 1}).health = 3.0f;
    // The three shielding tiles are of one type and undamaged, so one reading serves for all of
    // them.
    const float shieldHealth = ship.buildings.at({1, 0}).health;
    const float roomHealth = ship.buildings.at({0, 0}).health;
    const Vec2f centre = TileToWorld(player, {0, 0});
    // The distance between neighbouring tiles, taken from the ship itself, so that blast radii can
    // be given in tiles.
    const float pitch = (TileToWorld(player, {1, 0}) - centre).Length();

    // Makes an initialised mine that the test owns and the manager does not know, so it moves on
    // only when the test calls Update. All of them trigger within 100 and do 5 damage; place, fuse
    // and blast radius vary.
    auto mineAt = [](Vec2f at, float timer, float radius)
    {
        auto mine = std::make_unique<Entity>();
        mine->name = "Mine";
        Transform transform;
        transform.position = at;
        transform.size = {40.0f, 40.0f};
        mine->AddComponent(transform);
        mine->AddComponent(Sprite{});
        Mine fuse;
        fuse.triggerRadius = 100.0f;
        fuse.timer = timer;
        fuse.damage = 5.0f;
        fuse.explosionRadius = radius;
        mine->AddComponent(fuse);
        mine->Init();
        return mine;
    };

    // Far away: nothing stirs.
    auto far = mineAt(centre + Vec2f{0.0f, 5000.0f}, 0.0f, 1000.0f);
    // With a fuse of 0 this mine would blow as soon as it triggered, so its survival shows that
    // the ship was out of reach.
    far->Update(0.1f);
    EXPECT_FALSE(far->GetComponent<Mine>()->triggered);
    EXPECT_FALSE(far->isDestroyed);

    // A fuse of 0 blows on the first frame in reach. The blast reaches (2, 0) exactly.
    const float money = purse.money;
    // Two tile pitches from the control room: tiles (1, 0) and (2, 0) are within the radius, (3,
    // 0) at three pitches is not, and the hold at (0, 1) is one pitch away.
    auto near = mineAt(centre, 0.0f, 2.0f * pitch);
    // A frame time of 0 is enough: triggering and blowing up happen in the same update.
    near->Update(0.0f);
    EXPECT_TRUE(near->isDestroyed);
    EXPECT_EQ(ship.buildings.at({0, 0}).health, roomHealth) << "never the control room";
    EXPECT_EQ(ship.buildings.at({1, 0}).health, shieldHealth - 5.0f);
    EXPECT_EQ(ship.buildings.at({2, 0}).health, shieldHealth - 5.0f) << "a tile at exactly the radius is hit";
    EXPECT_EQ(ship.buildings.at({3, 0}).health, shieldHealth) << "beyond the radius";
    EXPECT_FALSE(ship.buildings.contains({0, 1})) << "the hold broke";
    // The broken hold pays the player its refund. The shielding tiles lost health but still stand,
    // so they add nothing to the sum.
    EXPECT_FLOAT_EQ(purse.money, money + refundFactor * buildingCosts.at(BuildingType::CargoTile));

    // A longer fuse burns down over frames, shaking the mine, then blows.
    auto slow = mineAt(centre + Vec2f{0.0f, 150.0f}, 0.5f, 10.0f);
    // The mine lies 150 from the control room, beyond its trigger radius of 100, and still
    // triggers: the reach is not measured from that tile's centre alone. Its blast of 10 is kept
    // small.
    const Vec2f start = slow->GetComponent<Transform>()->position;
    slow->Update(0.25f);
    EXPECT_TRUE(slow->GetComponent<Mine>()->triggered);
    EXPECT_FALSE(slow->isDestroyed);
    EXPECT_NE(slow->GetComponent<Transform>()->position, start) << "it shakes";
    // The second quarter uses up the fuse: 0.5 - 0.25 - 0.25 is exactly 0 in floating point, so
    // the mine blows on this update and not one later.
    slow->Update(0.25f);
    EXPECT_TRUE(slow->isDestroyed);

    // Nothing happens to an immortal ship.
    ship.immortal = true;
    // Ten pitches cover the whole ship, so only the immortality can spare it. The mine itself is
    // still used up, and the tile keeps the health the first blast left it.
    auto last = mineAt(centre, 0.0f, 10.0f * pitch);
    last->Update(0.0f);
    EXPECT_TRUE(last->isDestroyed);
    EXPECT_EQ(ship.buildings.at({1, 0}).health, shieldHealth - 5.0f);
}

TEST(Hazards, AnAsteroidComesWithAnArrowAndTakesItAlongWhenItIsMinedOut)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true);
    LoadTestArchetypes({{"TestRock", R"({"Transform": {"size": [40, 40]}, "SpawningProperties": {},
                           "Ship": {"buildings": [[[0, 0], {"type": "AsteroidTile"}], [[1, 0], {"type": "AsteroidTile"}]]},
                           "PhysicsAdvanced": {}, "Asteroid": {}})"}});
    EntityManager& entities = EntityManager::Get();
    entities.asteroidArchetypeStrs = {"TestRock"};

    std::vector<Entity*> rocks;
    for (int i = 0; i < 3; ++i)
    {
        // The spawner does its work in Init and then marks itself destroyed, so it needs neither a
        // frame nor a place in the manager.
        Entity spawner;
        spawner.name = "AsteroidSpawner";
        spawner.AddComponent(AsteroidSpawner{});
        spawner.Init();
        EXPECT_TRUE(spawner.isDestroyed);
    }
    entities.ForEachEntity(
        [&](Entity& e)
        {
            if (e.GetComponent<Asteroid>() != nullptr)
                rocks.push_back(&e);
        });
    ASSERT_EQ(rocks.size(), 3u) << "the only kind there is, every time";
    for (Entity* rock : rocks)
    {
        // The arrow is found by a name made from the rock's. Exactly one match means that three
        // rocks of the same archetype were given different names; with a shared name each search
        // would find all three arrows.
        const auto arrows = entities.FindEntities(Asteroid::ArrowName(rock->name));
        ASSERT_EQ(arrows.size(), 1u) << rock->name << " has an arrow of its own";
        EXPECT_EQ(arrows.front()->GetComponent<ArrowToEnd>()->targetName, rock->name);
    }

    Entity* mined = rocks[1];
    // Taken before the frame is stepped, because the rock may be gone afterwards and its name with
    // it.
    const std::string arrowName = Asteroid::ArrowName(mined->name);
    // An asteroid without tiles counts as mined out, and the next frame removes it together with
    // its arrow.
    mined->GetComponent<Ship>()->buildings.clear();
    game.StepFrames(1);
    EXPECT_TRUE(entities.FindEntities(arrowName).empty()) << "the arrow went with its asteroid";
    EXPECT_EQ(entities.FindEntities(Asteroid::ArrowName(rocks[0]->name)).size(), 1u) << "the others keep theirs";

    // With nothing to choose from, the spawner reports it and still destroys itself, so it does
    // not linger.
    entities.asteroidArchetypeStrs.clear();
    Entity spawner;
    spawner.AddComponent(AsteroidSpawner{});
    spawner.Init();
    EXPECT_TRUE(spawner.isDestroyed);
    EXPECT_EQ(CountOf(game.TraceLog(), "No asteroid archetypes found in EntityManager::asteroidArchetypeStrs"), 1u);
}

TEST(Hazards, TheWindBlowsOnlyWhileTheShipBoostsAndStaysFiniteWhenItStandsStill)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    // The ship starts at y = -200, the value the point ahead is compared with further down.
    Entity& player = AddTestShip({{{0, 0}, BuildingType::ControlRoom}}, true, {300.0f, -200.0f});
    Entity wind;
    wind.AddComponent(Transform{});
    ParticleEmitter emitter;
    emitter.sizeBegin = 12.0f;
    emitter.spawnRate = 30.0f;
    wind.AddComponent(emitter);
    wind.AddComponent(Wind{});
    wind.Init();
    const Wind& blowing = *wind.GetComponent<Wind>();
    // Init keeps the emitter's starting size as the base size.
    EXPECT_EQ(blowing.baseSizeBegin, 12.0f);

    Ship& ship = *player.GetComponent<Ship>();
    PhysicsAdvanced& motion = *player.GetComponent<PhysicsAdvanced>();
    ship.boostTimer = 1.0f;
    // Boosting with a velocity of zero: the direction of flight has no length, and dividing by
    // that length would give NaN. The points have to stay finite, and the emitter stays off
    // although the boost is running.
    motion.acceleration = {0.0f, 100.0f};
    motion.velocity = {};
    wind.Update(0.016f);
    for (Vec2f point : {blowing.aheadPoint, blowing.sidePointA, blowing.sidePointB})
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << "standing still leaves no NaN";
    EXPECT_FALSE(wind.GetComponent<ParticleEmitter>()->isEnabled);

    // Straight along +y, which is an emitter angle of 0 degrees and puts the leading edge above
    // the ship.
    motion.velocity = {0.0f, 800.0f};
    wind.Update(0.016f);
    EXPECT_TRUE(wind.GetComponent<ParticleEmitter>()->isEnabled);
    EXPECT_GT(blowing.aheadPoint.y, -200.0f) << "ahead of the ship";
    EXPECT_NEAR(wind.GetComponent<ParticleEmitter>()->angleDeg, 0.0f, 1e-6f);
    const Vec2f at = wind.GetComponent<Transform>()->position;
    EXPECT_NEAR(at.y, blowing.aheadPoint.y, 0.5f) << "on the leading edge";

    // The ship keeps its speed of 800, so it is the end of the boost alone that switches the
    // emitter off.
    ship.boostTimer = 0.0f;
    wind.Update(0.016f);
    EXPECT_FALSE(wind.GetComponent<ParticleEmitter>()->isEnabled) << "no boost, no wind";
}
