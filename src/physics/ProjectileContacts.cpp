#include "physics/ProjectileContacts.h"

#include "ecs/Entity.h"
#include "game/ships/Projectile.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionCellSize.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr float SampleSpacing = 0.0016666667f; // seconds of motion between swept samples
constexpr float CellLimit = 2.0e9f;

// Truncated toward zero like the cell rule asks, clamped so a stray coordinate cannot
// overflow the integer.
std::int32_t CellOf(float coordinate, float cellSize)
{
    const float cell = coordinate / cellSize;
    if (!(std::fabs(cell) < CellLimit))
        return cell > 0.0f ? static_cast<std::int32_t>(CellLimit) : std::isnan(cell) ? 0 : -static_cast<std::int32_t>(CellLimit);
    return static_cast<std::int32_t>(cell);
}

// Whether the two paths' boxes, grown by the radii, overlap: when they do not, no sample
// of the swept test can touch, so most far pairs cost four comparisons.
bool PathBoxesOverlap(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b)
{
    const float reach = a.radius + b.radius;
    const float aMinX = std::min(a.current.x, a.previous.x), aMaxX = std::max(a.current.x, a.previous.x);
    const float bMinX = std::min(b.current.x, b.previous.x), bMaxX = std::max(b.current.x, b.previous.x);
    if (aMinX - reach > bMaxX || bMinX - reach > aMaxX)
        return false;
    const float aMinY = std::min(a.current.y, a.previous.y), aMaxY = std::max(a.current.y, a.previous.y);
    const float bMinY = std::min(b.current.y, b.previous.y), bMaxY = std::max(b.current.y, b.previous.y);
    return !(aMinY - reach > bMaxY || bMinY - reach > aMaxY);
}
}

void AddColliderInfos(Entity& projectile, std::vector<ProjectileColliderInfo>& records)
{
    Projectile* shot = projectile.GetComponent<Projectile>();
    const Transform* transform = projectile.GetComponent<Transform>();
    const Vec2f position = transform != nullptr ? transform->position : Vec2f{};
    for (ComponentVariant& component : projectile.components)
    {
        if (component.index() != ComponentIndex<CircleCollider>)
            continue;
        ProjectileColliderInfo record;
        record.entity = &projectile;
        record.collider = &std::get<ComponentIndex<CircleCollider>>(component);
        record.projectile = shot;
        record.current = record.previous = position;
        records.push_back(record);
    }
}

std::int64_t CellKey(Vec2i cell)
{
    // The column is biased into an unsigned half so negative columns sort before positive ones.
    const auto column = static_cast<std::uint32_t>(cell.x) ^ 0x80000000u;
    return (static_cast<std::int64_t>(cell.y) << 32) | static_cast<std::int64_t>(column);
}

void RefreshColliderInfos(std::vector<ProjectileColliderInfo>& records, std::vector<std::int64_t>& keys)
{
    const float cellSize = collisionCellSize > 0.0f ? collisionCellSize : 1.0f;
    for (ProjectileColliderInfo& record : records)
    {
        const Transform* transform = record.entity->GetComponent<Transform>();
        if (transform == nullptr)
            continue;
        record.previous = record.current;
        record.current = LocalToWorld(record.collider->offsetPosition, *transform);
        record.radius = record.collider->radius * transform->size.x * 0.5f;
        record.cell = {CellOf(record.current.x, cellSize), CellOf(record.current.y, cellSize)};
    }
    std::sort(records.begin(), records.end(), [](const ProjectileColliderInfo& a, const ProjectileColliderInfo& b) {
        return CellKey(a.cell) < CellKey(b.cell);
    });
    keys.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        keys[i] = CellKey(records[i].cell);
}

bool SweptTouch(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b, float dt)
{
    const float reach = a.radius + b.radius;
    const float reachSquared = reach * reach;
    const Vec2f aPath = a.previous - a.current;
    const Vec2f bPath = b.previous - b.current;
    const float step = dt > 0.0f ? SampleSpacing / dt : 1.0f;
    for (float s = 0.0f; s < 1.0f; s += step)
    {
        const Vec2f d = (a.current + aPath * s) - (b.current + bPath * s);
        if (d.x * d.x + d.y * d.y <= reachSquared)
            return true;
    }
    const Vec2f d = a.current - b.current;
    return d.x * d.x + d.y * d.y <= reachSquared;
}

void ExchangeDamage(ProjectileColliderInfo& a, ProjectileColliderInfo& b)
{
    if (a.entity->isDestroyed || b.entity->isDestroyed)
        return;
    const float aDamage = a.projectile->damage;
    a.projectile->damage -= b.projectile->damage;
    b.projectile->damage -= aDamage;
    if (a.projectile->damage <= 1.0f)
        a.entity->isDestroyed = true;
    if (b.projectile->damage <= 1.0f)
        b.entity->isDestroyed = true;
}

void CollideProjectiles(std::vector<ProjectileColliderInfo>& records, const std::vector<std::int64_t>& keys, float dt)
{
    // Records of one cell share their neighbourhood, so its nine ranges are searched once
    // per occupied cell rather than once per record.
    struct Range
    {
        std::size_t begin, end;
    };
    Range neighbourhood[9];
    std::size_t runEnd = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        if (i == runEnd)
        {
            const Vec2i cell = records[i].cell;
            runEnd = std::upper_bound(keys.begin() + static_cast<std::ptrdiff_t>(i), keys.end(), keys[i]) - keys.begin();
            int n = 0;
            for (int column = -1; column <= 1; ++column)
                for (int row = -1; row <= 1; ++row)
                {
                    const auto found = std::equal_range(keys.begin(), keys.end(), CellKey({cell.x + column, cell.y + row}));
                    neighbourhood[n++] = {static_cast<std::size_t>(found.first - keys.begin()),
                                          static_cast<std::size_t>(found.second - keys.begin())};
                }
        }
        ProjectileColliderInfo& a = records[i];
        for (const Range& range : neighbourhood)
            for (std::size_t j = range.begin; j < range.end; ++j)
            {
                ProjectileColliderInfo& b = records[j];
                if (b.projectile->owner == a.projectile->owner)
                    continue;
                if (!PathBoxesOverlap(a, b) || !SweptTouch(a, b, dt))
                    continue;
                ExchangeDamage(a, b);
            }
    }
}
