#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/ProjectileShipHits.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileColliders.h"
#include "physics/CollisionCellSize.h"
#include "physics/ProjectileContacts.h"

#include "../BenchClock.h"
#include "ShotField.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int Ships = 20;
constexpr int TilesPerShip = 100;

// A field of n projectiles (bullets of the player, asteroids, mines and enemy shots in the
// shipped sizes) drifting among 20 raiders of 100 tiles. The raiders are immortal, so hits
// run the tile walk without using up the hulls between iterations.
class ProjectileField
{
public:
    explicit ProjectileField(int n)
    {
        std::mt19937 random(1234);
        const float side = std::sqrt(FieldPerShot * static_cast<float>(n));
        std::uniform_real_distribution<float> across(-side * 0.5f, side * 0.5f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        collisionCellSize = 140.0f * 0.8f; // the asteroid, the largest collider shipped

        for (int i = 0; i < Ships; ++i)
            AddRaider({across(random), across(random)});

        shots.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            const int kind = i % 10;
            const bool players = kind < 3;
            const float size = kind < 7 ? 12.0f : kind < 9 ? 40.0f : 140.0f;
            const float speed = players ? 1600.0f : kind < 7 ? 900.0f : 400.0f;
            auto shot = std::make_unique<Entity>();
            Transform transform;
            transform.position = {across(random), across(random)};
            transform.size = {size, size};
            shot->AddComponent(transform);
            Physics physics;
            physics.velocity = Vec2f{unit(random), unit(random)} * speed;
            shot->AddComponent(physics);
            CircleCollider collider;
            collider.radius = 0.8f;
            shot->AddComponent(collider);
            Projectile projectile;
            projectile.lifeTime = 1.0e9f;
            projectile.owner = players ? &player : nullptr;
            shot->AddComponent(projectile);
            AddColliderInfos(*shot, records);
            shots.push_back(std::move(shot));
        }
        // One frame to give every record a previous position.
        RefreshColliderInfos(records, keys);
    }

    ~ProjectileField()
    {
        for (Entity* raider : raiders)
            raider->isDestroyed = true;
        EntityManager::Get().Update(0.0f);
    }

    // Damage spent by last frame's contacts comes back, so every frame has the same work.
    void Restore()
    {
        for (auto& shot : shots)
        {
            shot->isDestroyed = false;
            shot->GetComponent<Projectile>()->damage = 5.0f;
        }
    }

    // The pool's pass without the freeing: move and age, then every contact.
    template <typename PairPass>
    void Pass(PairPass&& pairPass)
    {
        for (auto& shot : shots)
            shot->Update(Dt);
        RefreshColliderInfos(records, keys);
        pairPass(records, keys);
        DoShipCollision(records, keys, shipScratch);
    }

    std::size_t Count() const { return shots.size(); }

private:
    void AddRaider(Vec2f at)
    {
        auto entity = std::make_unique<Entity>();
        entity->name = "EnemyShip";
        Transform transform;
        transform.position = at;
        transform.size = {40.0f, 40.0f};
        entity->AddComponent(transform);
        Ship ship;
        for (int x = -5; x < 5; ++x)
            for (int y = -5; y < 5; ++y)
                ship.buildings[{x, y}].type = BuildingType::CargoTile;
        ship.buildings[{0, 0}].type = BuildingType::ControlRoom;
        ship.immortal = true;
        ship.RecomputeEdgeTiles();
        ship.RecomputeMass(transform);
        entity->AddComponent(ship);
        entity->AddComponent(EnemyShipController{});
        raiders.push_back(EntityManager::Get().AddEntity(std::move(entity)));
    }

    Entity player;
    std::vector<Entity*> raiders;
    std::vector<std::unique_ptr<Entity>> shots;
    std::vector<ProjectileColliderInfo> records;
    std::vector<std::uint64_t> keys;
    std::vector<Entity*> shipScratch;
};

template <typename PairPass>
void RunPass(benchmark::State& state, PairPass&& pairPass)
{
    ProjectileField field(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        field.Restore();
        state.ResumeTiming();
        field.Pass(pairPass);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
    state.counters["projectiles"] = static_cast<double>(field.Count());
}

// The frame's projectile work as the game does it: cells sorted, neighbours found by binary
// search in the 3 × 3 cells around each shot.
void ProjectilePassBroadPhase(benchmark::State& state)
{
    std::vector<CellRun> runs;
    RunPass(state, [&runs](std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>& keys)
            { CollideProjectiles(records, keys, runs, Dt); });
}
BENCHMARK(ProjectilePassBroadPhase)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

// The same pass with every pair of shots put to the same contact test.
void ProjectilePassAllPairs(benchmark::State& state)
{
    RunPass(state,
            [](std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>&)
            {
                for (std::size_t i = 0; i < records.size(); ++i)
                    for (std::size_t j = 0; j < records.size(); ++j)
                        TryContact(records[i], records[j], Dt);
            });
}
BENCHMARK(ProjectilePassAllPairs)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
}
