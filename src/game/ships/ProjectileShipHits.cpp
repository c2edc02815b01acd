#include "game/ships/ProjectileShipHits.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/TileBreakEffects.h"
#include "game/ships/TileDestruction.h"
#include "game/ships/turrets/Projectile.h"
#include "physics/CircleCollider.h"
#include "physics/ProjectileContacts.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace
{
constexpr float BrokenHealth = 0.1f; // a tile below this breaks, a shot below this is spent
// The tile walk is bounded by the circle, so a corrupt or enormous radius cannot spin it.
constexpr float MaxTileReach = 4096.0f;
constexpr float MinSweepStep = 0.25f; // tiles
constexpr int MaxSweepSamples = 256;  // a shot crossing 64 tiles in a frame is checked coarser

float Squared(float x)
{
    return x * x;
}

// Squared distance from point p to the segment from start along path.
float DistanceSquaredToPath(Vec2f p, Vec2f start, Vec2f path)
{
    const float lengthSquared = path.x * path.x + path.y * path.y;
    float t = 0.0f;
    if (lengthSquared > 0.0f)
        t = std::clamp(((p.x - start.x) * path.x + (p.y - start.y) * path.y) / lengthSquared, 0.0f, 1.0f);
    const Vec2f d = start + path * t - p;
    return d.x * d.x + d.y * d.y;
}

bool IsPlayerShip(const Entity& ship)
{
    return ship.GetComponent<PlayerShipController>() != nullptr;
}

// The tiles the collider's circle (centre c, radius rho, in tile units) overlaps, hull
// tiles with a building only, in column-then-row order.
template <typename Visit>
void ForEachTouchedHullTile(const Ship& ship, Vec2f c, float rho, Visit&& visit)
{
    const float u = c.x + 0.5f;
    const float v = c.y + 0.5f;
    const int firstColumn = static_cast<int>(std::floor(u - rho));
    const int lastColumn = static_cast<int>(std::floor(u + rho));
    const int firstRow = static_cast<int>(std::floor(v - rho));
    const int lastRow = static_cast<int>(std::floor(v + rho));
    for (int i = firstColumn; i <= lastColumn; ++i)
        for (int j = firstRow; j <= lastRow; ++j)
        {
            const float nearestX = std::clamp(c.x, static_cast<float>(i) - 0.5f, static_cast<float>(i) + 0.5f);
            const float nearestY = std::clamp(c.y, static_cast<float>(j) - 0.5f, static_cast<float>(j) + 0.5f);
            const float dx = nearestX - c.x;
            const float dy = nearestY - c.y;
            if (dx * dx + dy * dy > rho * rho)
                continue;
            const Vec2i cell{i, j};
            if (ship.edgeTiles.contains(cell) && ship.buildings.contains(cell))
                if (!visit(cell))
                    return;
        }
}

}

bool ShotMayHitShip(const Projectile& shot, const Entity& ship)
{
    if (IsPlayerShip(ship))
        return shot.owner != &ship;
    return shot.owner != nullptr;
}

void HitTile(Entity& shipEntity, Vec2i cell, Entity& shotEntity, Projectile& shot)
{
    Ship* ship = shipEntity.GetComponent<Ship>();
    if (ship == nullptr || ship->immortal || shotEntity.isDestroyed)
        return;
    const auto found = ship->buildings.find(cell);
    if (found == ship->buildings.end())
        return;
    Building& tile = found->second;
    const float multiplier = ship->augments.Value(AugmentType::TileHealthMultiplier);
    const float m = multiplier > 0.0f ? multiplier : 1.0f;
    const float health = tile.health * m - shot.damage;
    tile.health = health;
    shot.damage = -health;

    PlayTileHitSound(shipEntity, *ship, cell);
    if (shotEntity.name != "Asteroid" && shotEntity.name != "Mine")
        ThrowScorchSparks(shotEntity, shipEntity.zLevel + 1.0f);
    if (shot.damage < BrokenHealth)
        shotEntity.isDestroyed = true;
    if (health >= BrokenHealth)
    {
        tile.health = health / m;
        tile.damageFrame = DamageFrame(tile.type, tile.health);
        return;
    }

    const BuildingType type = tile.type;
    // The owner is compared, never followed: a spawner that fired may be gone by now.
    const bool byPlayer = shot.owner != nullptr && shot.owner == EntityManager::Get().GetPlayerShip();
    DestroyTile(shipEntity, cell, byPlayer);
    if (type == BuildingType::ControlRoom)
    {
        ship->thrusterSound.Stop();
        ship->destroyed = true;
    }
    if (!(ship->destroyed && IsPlayerShip(shipEntity)))
        for (const Vec2i& loose : ship->DisconnectedTiles())
            DestroyTile(shipEntity, loose, byPlayer);
    RefreshOutline(shipEntity, *ship);
}

namespace
{
// One shot record against one ship: the reach test on the record alone, then the shot's
// path swept over the ship's tiles, each tile it touches hit in turn.
void TryShotAgainstShip(ProjectileColliderInfo& record, Entity& shipEntity, Ship& ship, const Transform& shipTransform,
                        std::mutex& tilesMutex)
{
    // The reach test first: it reads only the record, not the entity.
    const Vec2f path = record.current - record.previous;
    if (DistanceSquaredToPath(shipTransform.position, record.previous, path) >
        Squared(record.radius + ship.boundingRadius))
        return;
    Entity& shotEntity = *record.entity;
    if (shotEntity.isDestroyed || ship.buildings.empty())
        return;
    Projectile& shot = *record.projectile;
    if (!ShotMayHitShip(shot, shipEntity))
        return;
    const Transform* shotTransform = shotEntity.GetComponent<Transform>();
    if (shotTransform == nullptr)
        return;
    const Vec2f end = shotTransform->position + record.collider->offsetPosition;
    const Vec2f cEnd = WorldToLocal(end, shipTransform);
    const Vec2f cStart = WorldToLocal(end - path, shipTransform);
    const float rho = std::fabs(shotTransform->size.x * record.collider->radius / shipTransform.size.x * 0.5f);
    if (!(rho < MaxTileReach) || !std::isfinite(cStart.x) || !std::isfinite(cStart.y) || !std::isfinite(cEnd.x) ||
        !std::isfinite(cEnd.y))
        return;
    // A fast shot in a long frame moves further than a tile: the circle is swept
    // along the frame's path in steps no longer than its radius (or a quarter
    // tile), so it meets the first tile in its way instead of passing through.
    const Vec2f step = cEnd - cStart;
    const float length = std::sqrt(step.x * step.x + step.y * step.y);
    const int samples =
        std::clamp(static_cast<int>(std::ceil(length / std::max(rho, MinSweepStep))), 1, MaxSweepSamples);
    for (int k = 1; k <= samples && !shotEntity.isDestroyed; ++k)
        ForEachTouchedHullTile(ship, cStart + step * (static_cast<float>(k) / static_cast<float>(samples)), rho,
                               [&](Vec2i cell)
                               {
                                   std::scoped_lock lock(tilesMutex, shot.hitMutex);
                                   if (shotEntity.isDestroyed)
                                       return false;
                                   HitTile(shipEntity, cell, shotEntity, shot);
                                   return !shotEntity.isDestroyed;
                               });
}
}

void DoShipCollision(std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>& keys,
                     std::vector<Entity*>& ships)
{
    ships.clear();
    EntityManager::Get().ForEachEntity(
        [&ships](Entity& entity)
        {
            const Ship* ship = entity.GetComponent<Ship>();
            if (ship != nullptr && !ship->buildings.empty() && entity.GetComponent<Transform>() != nullptr)
                ships.push_back(&entity);
        });
    if (ships.empty())
        return;

    // How far from its cell a record's path can reach a ship: its frame's travel plus its
    // radius, at most.
    float shotReach = 0.0f;
    for (const ProjectileColliderInfo& record : records)
    {
        const Vec2f path = record.current - record.previous;
        shotReach = std::max(shotReach, std::sqrt(path.x * path.x + path.y * path.y) + record.radius);
    }
    const bool keysMatch = keys.size() == records.size();

    for (Entity* shipEntity : ships)
    {
        Ship& ship = *shipEntity->GetComponent<Ship>();
        const Transform& shipTransform = *shipEntity->GetComponent<Transform>();
        std::mutex tilesMutex; // guards the tile map for this ship's pass
        const auto tryRecord = [&](ProjectileColliderInfo& record)
        { TryShotAgainstShip(record, *shipEntity, ship, shipTransform, tilesMutex); };

        // Only the records in the cells the ship's circle, grown by the farthest reach of a
        // shot, can touch. The records are sorted by row, then column, so the cells of one
        // row are one run of them, and the runs come in the order a scan of all records
        // would meet them: the hits, and their order, are the same.
        const float reach = (ship.boundingRadius + shotReach) * 1.001f + 1.0f;
        const Vec2f p = shipTransform.position;
        const Vec2i low = CellAt({p.x - reach, p.y - reach});
        const Vec2i high = CellAt({p.x + reach, p.y + reach});
        const std::int64_t rows = static_cast<std::int64_t>(high.y) - low.y + 1;
        if (!keysMatch || !std::isfinite(reach) || !std::isfinite(p.x) || !std::isfinite(p.y) ||
            rows > static_cast<std::int64_t>(records.size()))
        {
            for (ProjectileColliderInfo& record : records)
                tryRecord(record);
            continue;
        }
        std::size_t cursor = 0;
        for (std::int32_t row = low.y; row <= high.y; ++row)
        {
            cursor = static_cast<std::size_t>(std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(cursor),
                                                               keys.end(), CellKey({low.x, row})) -
                                              keys.begin());
            const std::uint64_t last = CellKey({high.x, row});
            for (; cursor < records.size() && keys[cursor] <= last; ++cursor)
                tryRecord(records[cursor]);
        }
    }
}
