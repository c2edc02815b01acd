// The heaviest fight a flight is meant to carry, timed as the main loop runs it: one whole
// engine update of 1/60 s with every system, no drawing. The player's armed ship sits at the
// origin among 40 armed enemies under mixed behaviours, both hazard fields stream, and the
// projectile pool holds about 3,000 shots.
#include "app/ControllerScene.h"
#include "app/Engine.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/Random.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransitionScene.h"
#include "game/RunState.h"
#include "game/content/AsteroidField.h"
#include "game/content/MineField.h"
#include "game/content/SpawningProperties.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/SandboxScene.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipCollisionSystem.h"
#include "game/ships/TileBreakEffects.h"
#include "game/ships/ai/ChargeShipAI.h"
#include "game/ships/ai/CirclingShipAI.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/ai/RoamingShipAI.h"
#include "game/ships/ai/StationaryShipAI.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretInstance.h"
#include "graphics/GraphicsSystem.h"
#include "particles/ParticleManager.h"
#include "physics/Physics.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "support/TestEnvironment.h"

#include "../BenchClock.h"
#include "../ui/HeadlessUi.h"

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using Hull = std::unordered_map<Vec2i, Building, TileHash>;

constexpr int Enemies = 40;
constexpr std::size_t LiveShots = 3000;
constexpr float ShotRingRadius = 4500.0f; // top-up shots appear where the ships fight
constexpr float HazardShotLife = 4.0f;    // topped-up mines and rocks, so they stay in the fight
// The fight is timed once it has settled: the pool full, the swarm formed, the particles
// flowing. Then ten seconds of it, so every run covers the same stretch of the fight.
constexpr int WarmUpFrames = 120;
constexpr int TimedFrames = 600;

// The exhaust of the shipped enemy hulls.
constexpr const char* EnemyBooster = R"({
    "spawnRate": 30.0, "velocity": [0.0, -140.0], "velocityRangeBox": [0.0, 40.0], "angularVariation": 12.0,
    "colorBegin": [1.0, 0.45, 0.3, 0.85], "colorEnd": [0.6, 0.1, 0.25, 0.0], "sizeBegin": 16.0, "sizeEnd": 4.0,
    "beginSizeVariation": 6.0, "lifeTime": 0.4, "doesRandomRotation": true, "rotationSpeedVariation": 90.0,
    "zIndex": 4.0,
    "texture": {"filename": "Assets/Graphics/Particle/smoke_04.png", "cols": 1, "rows": 1, "pixelArt": false}})";

Building FightTile(BuildingType type, const char* turret = nullptr, float rotation = 0.0f)
{
    Building tile;
    tile.type = type;
    if (turret != nullptr)
    {
        tile.turret = std::make_unique<TurretInstance>();
        FindTurret(*tile.turret, turret);
        tile.turret->rotation = rotation;
    }
    return tile;
}

// The player's disc of radius 5 (81 tiles): a shielding rim with eight ports firing
// outward, machine guns and basic turrets in turn, around generators, cargo and boosters.
Hull FightPlayerHull()
{
    Hull hull;
    const std::array<Vec2i, 8> ports = {Vec2i{5, 0}, Vec2i{-5, 0}, Vec2i{0, 5},  Vec2i{0, -5},
                                        Vec2i{4, 3}, Vec2i{-4, 3}, Vec2i{4, -3}, Vec2i{-4, -3}};
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y)
        {
            const int r2 = x * x + y * y;
            if (r2 > 25)
                continue;
            const BuildingType inside = (x + y) % 3 == 0   ? BuildingType::GeneratorTile
                                        : (x - y) % 3 == 0 ? BuildingType::BoostTile
                                                           : BuildingType::CargoTile;
            hull.emplace(Vec2i{x, y}, FightTile(r2 > 16 ? BuildingType::ShieldingTile : inside));
        }
    for (std::size_t i = 0; i < ports.size(); ++i)
    {
        const Vec2i cell = ports[i];
        const float outward = std::atan2(static_cast<float>(cell.x), static_cast<float>(cell.y));
        hull[cell] = FightTile(BuildingType::AttachmentPort, i % 2 == 0 ? "Machine Gun" : "Basic Turret", outward);
    }
    hull[{0, 0}] = FightTile(BuildingType::ControlRoom);
    return hull;
}

// An enemy of 60 tiles: 8 × 8 without its corners, boosters at the back, three guns at the
// front (two blasters around a repeater), a shielding rim and generators and cargo inside.
Hull EnemyHull()
{
    Hull hull;
    for (int x = -4; x <= 3; ++x)
        for (int y = -4; y <= 3; ++y)
        {
            if ((x == -4 || x == 3) && (y == -4 || y == 3))
                continue;
            const bool rim = x == -4 || x == 3 || y == -4 || y == 3;
            const BuildingType type = y == -4            ? BuildingType::BoostTile
                                      : rim              ? BuildingType::ShieldingTile
                                      : (x + y) % 2 == 0 ? BuildingType::GeneratorTile
                                                         : BuildingType::CargoTile;
            hull.emplace(Vec2i{x, y}, FightTile(type));
        }
    hull[{-2, 3}] = FightTile(BuildingType::AttachmentPort, "Enemy Blaster");
    hull[{0, 3}] = FightTile(BuildingType::AttachmentPort, "Enemy Repeater");
    hull[{2, 3}] = FightTile(BuildingType::AttachmentPort, "Enemy Blaster");
    hull[{0, 0}] = FightTile(BuildingType::ControlRoom);
    return hull;
}

// A loaded, started ship of 40-unit tiles in the entity manager, built as the game builds
// one; its guns start at random points of their cooldown so the fleet does not fire in step.
Entity& AddShip(Hull hull, bool player, Vec2f at, std::mt19937& random)
{
    auto entity = std::make_unique<Entity>();
    entity->name = player ? "PlayerShip" : "EnemyShip";
    Transform transform;
    transform.position = at;
    transform.size = {40.0f, 40.0f};
    transform.rotation = std::atan2(-at.x, -at.y); // facing the origin
    entity->AddComponent(transform);
    Ship ship;
    for (auto& [cell, tile] : hull)
        if (tile.turret != nullptr && tile.turret->definition != nullptr)
            tile.turret->timeUntilNext = std::uniform_real_distribution<float>(
                0.0f, std::max(tile.turret->definition->cooldownTimer, 0.01f))(random);
    ship.buildings = std::move(hull);
    if (!player)
        from_json(Json::parse(EnemyBooster), ship.engineBooster);
    entity->AddComponent(std::move(ship));
    entity->AddComponent(PhysicsAdvanced{});
    if (player)
        entity->AddComponent(PlayerShipController{});
    else
        entity->AddComponent(EnemyShipController{});
    entity->Load();
    entity->Init();
    return *EntityManager::Get().AddEntity(std::move(entity));
}

template <typename AI>
AI& Give(Entity& ship, AI behaviour = {})
{
    auto& list = ship.GetComponent<EnemyShipController>()->behaviours;
    list.emplace_back(AI::StaticType, std::make_unique<AI>(std::move(behaviour)));
    return static_cast<AI&>(*list.back().second);
}

template <typename Field>
void AddField(const char* turret, float density, float speed)
{
    auto entity = std::make_unique<Entity>();
    entity->name = Field::FieldKind.componentName;
    entity->AddComponent(Transform{});
    entity->AddComponent(SpawningProperties{});
    Field field;
    field.density = density;
    field.speed = speed;
    FindTurret(field.turret, turret);
    entity->AddComponent(std::move(field));
    entity->Load();
    EntityManager::Get().AddEntity(std::move(entity))->Init();
}

// The game started as the test harness starts it, in the empty sandbox scene, on a hidden
// window, and the fight built in it. Destroying it shuts the game down.
class HeavyFight
{
public:
    HeavyFight()
    {
        SetUpTestEnvironment();
        RandomEngine().seed(20240611u);
        // The graphics system's own glfwInit then finds the library started and the window
        // hint kept.
        glfwInit();
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        engine.emplace();
        SceneSystem& scenes = SceneSystem::Get();
        scenes.AddScene<ControllerScene>(true);
        scenes.AddScene<PauseScene>(true);
        scenes.AddScene<TransitionScene>(true);
        StartHeadlessUi().DeltaTime = Dt;
        scenes.SwitchScene<SandboxScene>();
        firstFrame = false;
        paused = pauseRequested = false;
        deltaTime = unpausedDeltaTime = Dt;

        // The player's ship is immortal so the fight lasts (the enemies' shots and the
        // hazards pass through it); the enemies are refilled after each frame instead, so
        // the player's shots take the whole hit path: damage, breaks, sparks and sounds.
        player = &AddShip(FightPlayerHull(), true, {}, random);
        player->GetComponent<Ship>()->immortal = true;
        auto end = std::make_unique<Entity>();
        end->name = "EndPoint";
        Transform endAt;
        endAt.position = {0.0f, 5000.0f};
        end->AddComponent(endAt);
        EntityManager::Get().AddEntity(std::move(end));

        SwarmingShipAI::ClearSwarm();
        std::uniform_real_distribution<float> turn(0.0f, 2.0f * Pi);
        std::uniform_real_distribution<float> distance(1000.0f, 4000.0f);
        std::uniform_real_distribution<float> nearby(-2000.0f, 2000.0f);
        for (int i = 0; i < Enemies; ++i)
        {
            const float angle = turn(random);
            const float away = distance(random);
            Entity& enemy = AddShip(EnemyHull(), false, Vec2f{std::sin(angle), std::cos(angle)} * away, random);
            if (i < 10)
                Give<ChargeShipAI>(enemy);
            else if (i < 20)
            {
                Give<CirclingShipAI>(enemy);
                Give<ChargeShipAI>(enemy);
            }
            else if (i < 30)
                Give<SwarmingShipAI>(enemy);
            else if (i < 35)
            {
                RoamingShipAI roaming;
                roaming.targetPos = {nearby(random), nearby(random)};
                roaming.offsetTargetChange = {-1000.0f, 1000.0f};
                Give(enemy, roaming);
            }
            else
            {
                StationaryShipAI stationary;
                stationary.activateRadius = 2500.0f;
                Give(enemy, stationary);
            }
            refills.push_back({&enemy, enemy.GetComponent<Ship>()->buildings});
        }

        AddField<AsteroidField>("Asteroid Field", 2500.0f, 400.0f);
        AddField<MineField>("Mine Field", 3000.0f, 300.0f);
        launched = true;
        TopUpShots();
        for (int i = 0; i < WarmUpFrames; ++i)
            Frame([this] { engine->Update(Dt); });
    }

    ~HeavyFight()
    {
        engine->ExitAll();
        ImGui::DestroyContext();
        engine.reset();
        launched = false;
    }

    // One main-loop pass around the timed work: the UI frame, the shots topped up, the
    // enemies refilled and the draw's particle compaction stay outside it. Returns the
    // seconds the work took; CpuSeconds() then says how much of that this thread ran.
    template <typename Work>
    double Frame(Work&& work)
    {
        TopUpShots();
        shotsAtStart = PoolSize();
        ImGui::NewFrame();
        const double cpuStart = ThreadCpuSeconds();
        const auto start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpuSeconds = ThreadCpuSeconds() - cpuStart;
        ImGui::EndFrame();
        RefillEnemies();
        DropExpiredParticles();
        return seconds;
    }
    double CpuSeconds() const { return cpuSeconds; }

    Engine& Game() { return *engine; }
    // The shots in the pool as the last frame began.
    std::size_t ShotsAtStart() const { return shotsAtStart; }
    // The enemies' hull damage healed since the fight began, in tile health.
    double Healed() const { return healed; }
    std::size_t PoolSize() const { return ProjectileManager::Get().Projectiles().size(); }

private:
    struct Refill
    {
        Entity* ship;
        Hull full; // the hull as built: every tile at full health
    };

    // The live pool kept at the shares of ProjectilePassBench, the guns' and the fields' own
    // shots counted in: three in ten the player's bullets, four enemy bullets, two mines,
    // one rock. The missing ones appear at random over the fight, flying any way.
    void TopUpShots()
    {
        struct Kind
        {
            const char* archetype;
            std::size_t tenths;
            std::size_t live;
        };
        std::array<Kind, 4> kinds = {
            {{"BasicBullet", 3, 0}, {"EnemyBullet", 4, 0}, {"Mine", 2, 0}, {"Asteroid", 1, 0}}};
        for (const auto& shot : ProjectileManager::Get().Projectiles())
        {
            const Projectile* projectile = shot->GetComponent<Projectile>();
            if (shot->isDestroyed || projectile == nullptr)
                continue;
            const std::size_t kind = projectile->owner == player ? 0
                                     : shot->name == "Mine"      ? 2
                                     : shot->name == "Asteroid"  ? 3
                                                                 : 1;
            ++kinds[kind].live;
        }
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            for (; kinds[kind].live < LiveShots * kinds[kind].tenths / 10; ++kinds[kind].live)
            {
                Entity* shot = EntityManager::Get().MakeEntity(kinds[kind].archetype, "");
                if (shot == nullptr)
                    return;
                Projectile& projectile = *shot->GetComponent<Projectile>();
                projectile.owner = kind == 0 ? player : nullptr;
                if (kind >= 2)
                    projectile.lifeTime = HazardShotLife;
                const float where = 2.0f * Pi * unit(random);
                const float heading = 2.0f * Pi * unit(random);
                Transform& transform = *shot->GetComponent<Transform>();
                transform.position =
                    Vec2f{std::sin(where), std::cos(where)} * (ShotRingRadius * std::sqrt(unit(random)));
                transform.rotation = heading;
                if (Physics* physics = shot->GetComponent<Physics>())
                    physics->velocity = Vec2f{std::sin(heading), std::cos(heading)} * projectile.speed;
            }
    }

    // Broken tiles are laid again and every tile healed, so each frame meets the same fleet
    // and the player's hits keep breaking tiles.
    void RefillEnemies()
    {
        for (Refill& refill : refills)
        {
            Ship& ship = *refill.ship->GetComponent<Ship>();
            bool relaid = false;
            for (const auto& [cell, tile] : refill.full)
            {
                const auto it = ship.buildings.find(cell);
                healed += it == ship.buildings.end() ? tile.health : tile.health - it->second.health;
                if (it == ship.buildings.end())
                {
                    ship.buildings.emplace(cell, tile);
                    relaid = true;
                    continue;
                }
                it->second.health = tile.health;
                it->second.damageFrame = tile.damageFrame;
            }
            if (!relaid)
                continue;
            ship.destroyed = false;
            ship.RecomputeEdgeTiles();
            ship.RecomputeMass(*refill.ship->GetComponent<Transform>());
            RefreshOutline(*refill.ship, ship);
        }
    }

    // What the particle draw does on the CPU besides the upload: it drops the current
    // buffer's spent particles.
    static void DropExpiredParticles()
    {
        for (const auto& [z, bucket] : ParticleManager::Get().Buckets())
            bucket.buffers[bucket.cursor]->RemoveExpired(particleTime);
    }

    std::optional<Engine> engine;
    std::mt19937 random{1234};
    Entity* player = nullptr;
    std::vector<Refill> refills;
    double healed = 0.0;
    std::size_t shotsAtStart = 0;
    double cpuSeconds = 0.0;
};

// What both fight benchmarks report of their timed frames: the median and the 95th
// percentile frame, the median of the frames' own CPU time, the shots in the pool as each frame began, and how hard the
// player's shots hit: the enemies' hull damage (in tile health) and their broken tiles per frame.
class FightLog
{
public:
    explicit FightLog(const HeavyFight& fight)
        : fight(fight), healedBefore(fight.Healed()), brokenBefore(runDestroyedEnemyTiles)
    {
        frames.reserve(TimedFrames);
        cpuFrames.reserve(TimedFrames);
    }

    void Add(benchmark::State& state, double seconds)
    {
        shots += static_cast<double>(fight.ShotsAtStart());
        cpuFrames.push_back(fight.CpuSeconds());
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }

    void Report(benchmark::State& state) const
    {
        const double count = static_cast<double>(frames.size());
        state.counters["median_ms"] = Median(frames) * 1e3;
        state.counters["p95_ms"] = Percentile95(frames) * 1e3;
        state.counters["cpu_median_ms"] = Median(cpuFrames) * 1e3;
        state.counters["shots"] = shots / count;
        state.counters["hull_damage_per_frame"] = (fight.Healed() - healedBefore) / count;
        state.counters["tiles_broken_per_frame"] = static_cast<double>(runDestroyedEnemyTiles - brokenBefore) / count;
    }

private:
    const HeavyFight& fight;
    const double healedBefore;
    const std::int32_t brokenBefore;
    std::vector<double> frames;
    std::vector<double> cpuFrames;
    double shots = 0.0;
};

// One whole Engine::Update per iteration.
void HeavyFightEngineUpdate(benchmark::State& state)
{
    HeavyFight fight;
    FightLog log(fight);
    for (auto _ : state)
        log.Add(state, fight.Frame([&] { fight.Game().Update(Dt); }));
    log.Report(state);
}
BENCHMARK(HeavyFightEngineUpdate)
    ->UseManualTime()
    ->Iterations(TimedFrames)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// The same frames with each system's update timed on its own, in the engine's order (the
// loop is Engine::Update's own), so the whole splits by where the time goes. The
// projectile pool runs inside the entity manager's update, from its entity's controller,
// and times itself; its time is taken out of the entity manager's share, which keeps the
// ships with their behaviours and guns, the fields, the mines and rocks' own updates.
void HeavyFightWhereTheTimeGoes(benchmark::State& state)
{
    HeavyFight fight;
    FightLog log(fight);
    // The named shares; every other system and the after-update step make the rest.
    struct Share
    {
        std::type_index system;
        const char* counter;
    };
    const std::array<Share, 4> named = {{
        {typeid(EntityManager), "entities_ms"},
        {typeid(ShipCollisionSystem), "ship_collisions_ms"},
        {typeid(ParticleManager), "particles_ms"},
        {typeid(GraphicsSystem), "graphics_ms"},
    }};
    const auto& systems = fight.Game().Systems();
    std::vector<const char*> counters;
    for (const auto& [type, system] : systems)
    {
        const auto it = std::find_if(named.begin(), named.end(), [&](const Share& s) { return s.system == type; });
        counters.push_back(it != named.end() ? it->counter : "rest_ms");
    }
    std::vector<double> total(systems.size() + 1); // per system, then the after-update step
    double pool = 0.0;
    for (auto _ : state)
    {
        log.Add(state, fight.Frame(
                           [&]
                           {
                               for (std::size_t i = 0; i < systems.size(); ++i)
                               {
                                   const auto start = Clock::now();
                                   systems[i].second->Update(Dt);
                                   total[i] += std::chrono::duration<double>(Clock::now() - start).count();
                               }
                               const auto start = Clock::now();
                               if (fight.Game().afterUpdate)
                                   fight.Game().afterUpdate();
                               total.back() += std::chrono::duration<double>(Clock::now() - start).count();
                           }));
        pool += ProjectileManager::Get().lastUpdateSeconds;
    }
    log.Report(state);
    const double perFrame = 1e3 / static_cast<double>(state.iterations());
    state.counters["rest_ms"] = total.back() * perFrame;
    for (std::size_t i = 0; i < systems.size(); ++i)
        state.counters[counters[i]] += total[i] * perFrame;
    state.counters["entities_ms"] -= pool * perFrame;
    state.counters["pool_ms"] = pool * perFrame;
}
BENCHMARK(HeavyFightWhereTheTimeGoes)
    ->UseManualTime()
    ->Iterations(TimedFrames)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
}
