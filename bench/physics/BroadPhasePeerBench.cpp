#include "ecs/Entity.h"
#include "engine/Vec2.h"
#include "game/ships/turrets/Projectile.h"
#include "game/ships/turrets/ProjectileColliders.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionCellSize.h"
#include "physics/Physics.h"
#include "physics/ProjectileColliderInfo.h"
#include "physics/ProjectileContacts.h"
#include "physics/Rotation.h"
#include "physics/Transform.h"

#include "../BenchClock.h"
#include "ShotField.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

// Two overlapping shots by their index in the field, first < second.
struct ShotPair
{
    std::uint32_t first = 0, second = 0;
    auto operator<=>(const ShotPair&) const = default;
};

// Whether two colliders overlap where they are now: boxes first, then the circles. Both broad
// phases end in this one test, so they must report the same pairs.
bool Overlap(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b)
{
    const float reach = a.radius + b.radius;
    const float dx = a.current.x - b.current.x;
    const float dy = a.current.y - b.current.y;
    if (std::fabs(dx) > reach || std::fabs(dy) > reach)
        return false;
    return dx * dx + dy * dy <= reach * reach;
}

// n shots as the projectile pass benchmark makes them (bullets 12, mines 40, asteroids 140
// across, collider radius 0.8, the shipped speeds), without the raiders. The shots bounce
// off the field's edges, so the density and the pairs per step stay put however many steps
// a benchmark runs.
class ShotField
{
public:
    explicit ShotField(int n)
    {
        std::mt19937 random(1234);
        half = std::sqrt(FieldPerShot * static_cast<float>(n)) * 0.5f;
        std::uniform_real_distribution<float> across(-half, half);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        collisionCellSize = 140.0f * 0.8f; // what loading the asteroid, the largest collider, leaves it at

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
            indexOf[shot.get()] = static_cast<std::uint32_t>(i);
            shots.push_back(std::move(shot));
        }
    }

    // One frame of motion for every shot, as the pool's update moves them.
    void Step()
    {
        for (auto& shot : shots)
        {
            shot->Update(Dt);
            Transform* transform = shot->GetComponent<Transform>();
            Physics* physics = shot->GetComponent<Physics>();
            Bounce(transform->position.x, physics->velocity.x);
            Bounce(transform->position.y, physics->velocity.y);
        }
    }

    const std::vector<std::unique_ptr<Entity>>& Shots() const { return shots; }
    std::uint32_t IndexOf(const Entity* shot) const { return indexOf.at(shot); }

private:
    void Bounce(float& coordinate, float& velocity) const
    {
        if (coordinate > half)
        {
            coordinate = 2.0f * half - coordinate;
            velocity = -std::fabs(velocity);
        }
        else if (coordinate < -half)
        {
            coordinate = -2.0f * half - coordinate;
            velocity = std::fabs(velocity);
        }
    }

    float half = 0.0f;
    Entity player;
    std::vector<std::unique_ptr<Entity>> shots;
    std::unordered_map<const Entity*, std::uint32_t> indexOf;
};

// Our broad phase as the pool's pass runs it: RefreshColliderInfos moves the records and
// sorts them by cell, then CollideProjectiles' 3 × 3 search walks every record's
// neighbourhood. The pass hands each candidate straight to TryContact and cannot report
// pairs, so the same neighbourhood walk is given the overlap test here instead;
// ProjectilePassBench times the pass itself.
class CellBroadPhase
{
public:
    explicit CellBroadPhase(const ShotField& field) : field(field)
    {
        for (const auto& shot : field.Shots())
            AddColliderInfos(*shot, records);
        RefreshColliderInfos(records, keys);
    }

    // Pairs by record index, first < second. As the pass does, every record meets each
    // neighbour from both sides and itself; ForwardOnly skips the second meeting before the
    // box test, which is what a pass that tried each pair once would save.
    template <bool ForwardOnly>
    void FindPairs(std::vector<ShotPair>& pairs)
    {
        RefreshColliderInfos(records, keys);
        pairs.clear();
        ForEachCellNeighbourhood(
            records, keys, runs,
            [&](const CellNeighbourhood& around)
            {
                for (std::size_t i = around.own.begin; i < around.own.end; ++i)
                    for (const auto& column : around.cells)
                        for (const CellNeighbourhood::Range& range : column)
                            for (std::size_t j = range.begin; j < range.end; ++j)
                            {
                                if (ForwardOnly && j <= i)
                                    continue;
                                if (Overlap(records[i], records[j]) && i < j)
                                    pairs.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)});
                            }
            });
    }

    // Record pairs as shot pairs, sorted.
    void ToShotPairs(std::vector<ShotPair>& pairs) const
    {
        for (ShotPair& pair : pairs)
        {
            const std::uint32_t a = field.IndexOf(records[pair.first].entity);
            const std::uint32_t b = field.IndexOf(records[pair.second].entity);
            pair = {std::min(a, b), std::max(a, b)};
        }
        std::sort(pairs.begin(), pairs.end());
    }

private:
    const ShotField& field;
    std::vector<ProjectileColliderInfo> records;
    std::vector<std::uint64_t> keys;
    std::vector<CellRun> runs;
};

// Box2D's dynamic AABB tree over the same shots. Proxies are made once, fattened by Box2D
// itself; each step moves them with their displacement (Box2D reinserts only those that left
// their fat box), then queries every shot's tight box.
class TreeBroadPhase
{
public:
    explicit TreeBroadPhase(const ShotField& field)
    {
        for (const auto& shot : field.Shots())
            AddColliderInfos(*shot, records);
        proxies.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            Refresh(records[i]);
            records[i].previous = records[i].current;
            proxies.push_back(tree.CreateProxy(TightBox(records[i]), reinterpret_cast<void*>(i)));
        }
    }

    // Pairs by shot index, first < second.
    void FindPairs(std::vector<ShotPair>& pairs)
    {
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            ProjectileColliderInfo& record = records[i];
            Refresh(record);
            const Vec2f moved = record.current - record.previous;
            tree.MoveProxy(proxies[i], TightBox(record), b2Vec2(moved.x, moved.y));
        }
        pairs.clear();
        found = &pairs;
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            querying = i;
            tree.Query(this, TightBox(records[i]));
        }
    }

    // Box2D's query visitor: every proxy whose fat box meets the querying shot's box.
    bool QueryCallback(std::int32_t proxy)
    {
        const auto j = reinterpret_cast<std::uintptr_t>(tree.GetUserData(proxy));
        if (j > querying && Overlap(records[querying], records[j]))
            found->push_back({static_cast<std::uint32_t>(querying), static_cast<std::uint32_t>(j)});
        return true;
    }

private:
    // The record on its shot's current place, as RefreshColliderInfos does it, without the cell.
    static void Refresh(ProjectileColliderInfo& record)
    {
        const Transform* transform = record.entity->GetComponent<Transform>();
        record.previous = record.current;
        record.current = LocalToWorld(record.collider->offsetPosition, *transform);
        record.radius = record.collider->radius * transform->size.x * 0.5f;
    }

    static b2AABB TightBox(const ProjectileColliderInfo& record)
    {
        b2AABB box;
        box.lowerBound = b2Vec2(record.current.x - record.radius, record.current.y - record.radius);
        box.upperBound = b2Vec2(record.current.x + record.radius, record.current.y + record.radius);
        return box;
    }

    b2DynamicTree tree;
    std::vector<ProjectileColliderInfo> records; // in shot order
    std::vector<std::int32_t> proxies;           // by shot index
    std::vector<ShotPair>* found = nullptr;
    std::size_t querying = 0;
};

// Steps the field outside the timing (the motion is the same for every peer) and times the
// pair search alone.
template <typename Search>
void RunSearch(benchmark::State& state, ShotField& field, Search&& search)
{
    std::vector<ShotPair> pairs;
    double found = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        field.Step();
        state.ResumeTiming();
        search(pairs);
        found += static_cast<double>(pairs.size());
        benchmark::DoNotOptimize(pairs.data());
    }
    // A rate counter is divided by the CPU seconds: scaled by 1e-3 it reads in pairs per
    // millisecond, though the console still prints it with a "/s".
    state.counters["pairs_per_ms"] = benchmark::Counter(found * 1.0e-3, benchmark::Counter::kIsRate);
    state.counters["pairs_per_step"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

// Our broad phase, visiting candidates as the game's pass does.
void BroadPhasePeerCells(benchmark::State& state)
{
    ShotField field(static_cast<int>(state.range(0)));
    CellBroadPhase cells(field);
    RunSearch(state, field, [&](std::vector<ShotPair>& pairs) { cells.FindPairs<false>(pairs); });
}
BENCHMARK(BroadPhasePeerCells)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Our broad phase meeting each pair from one side only: what the pass would gain.
void BroadPhasePeerCellsForward(benchmark::State& state)
{
    ShotField field(static_cast<int>(state.range(0)));
    CellBroadPhase cells(field);
    RunSearch(state, field, [&](std::vector<ShotPair>& pairs) { cells.FindPairs<true>(pairs); });
}
BENCHMARK(BroadPhasePeerCellsForward)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BroadPhasePeerTree(benchmark::State& state)
{
    ShotField field(static_cast<int>(state.range(0)));
    TreeBroadPhase tree(field);
    RunSearch(state, field, [&](std::vector<ShotPair>& pairs) { tree.FindPairs(pairs); });
}
BENCHMARK(BroadPhasePeerTree)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// All three searches on one field, step after step: the pair sets must be equal, or the rates
// above compare different work.
void BroadPhasePeerSamePairs(benchmark::State& state)
{
    ShotField field(static_cast<int>(state.range(0)));
    CellBroadPhase cells(field);
    TreeBroadPhase tree(field);
    std::vector<ShotPair> cellPairs, forwardPairs, treePairs;
    static std::string failure; // SkipWithError keeps the pointer
    bool same = true;
    double found = 0.0;
    int step = 0;
    for (auto _ : state)
    {
        field.Step();
        ++step;
        cells.FindPairs<false>(cellPairs);
        cells.ToShotPairs(cellPairs);
        cells.FindPairs<true>(forwardPairs);
        cells.ToShotPairs(forwardPairs);
        tree.FindPairs(treePairs);
        std::sort(treePairs.begin(), treePairs.end());
        found += static_cast<double>(treePairs.size());
        if (cellPairs != treePairs || forwardPairs != treePairs)
        {
            same = false;
            std::vector<ShotPair> onlyCells, onlyTree;
            std::set_difference(cellPairs.begin(), cellPairs.end(), treePairs.begin(), treePairs.end(),
                                std::back_inserter(onlyCells));
            std::set_difference(treePairs.begin(), treePairs.end(), cellPairs.begin(), cellPairs.end(),
                                std::back_inserter(onlyTree));
            failure = "pair sets differ at step " + std::to_string(step) + ": cells " +
                      std::to_string(cellPairs.size()) + ", cells one-sided " + std::to_string(forwardPairs.size()) +
                      ", tree " + std::to_string(treePairs.size()) + " (" + std::to_string(onlyCells.size()) +
                      " only in cells, " + std::to_string(onlyTree.size()) + " only in the tree)";
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    state.counters["same_pairs"] = same ? 1.0 : 0.0;
    state.counters["steps"] = step;
    state.counters["pairs_per_step"] = step > 0 ? found / step : 0.0;
}
BENCHMARK(BroadPhasePeerSamePairs)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(120)->Unit(benchmark::kMillisecond);
}
