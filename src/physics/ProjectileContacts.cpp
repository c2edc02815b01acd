#include "physics/ProjectileContacts.h"

#include "ecs/Entity.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionCellSize.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>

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
        return cell > 0.0f        ? static_cast<std::int32_t>(CellLimit)
               : std::isnan(cell) ? 0
                                  : -static_cast<std::int32_t>(CellLimit);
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

// Where the collider's centre is in the world. Nearly every shot's collider sits at its
// centre, which needs no turning: the same point LocalToWorld gives, without its sine and
// cosine.
Vec2f ColliderCentre(const ProjectileColliderInfo& record)
{
    const Transform& transform = *record.transform;
    const Vec2f offset = record.collider->offsetPosition;
    if (offset.x == 0.0f && offset.y == 0.0f && std::isfinite(transform.rotation) && std::isfinite(transform.size.x) &&
        std::isfinite(transform.size.y))
        return transform.position;
    return LocalToWorld(offset, transform);
}

bool CellBefore(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b)
{
    return CellKey(a.cell) < CellKey(b.cell);
}

// Sorts the records by cell. Those sorted a frame ago lead and have barely moved since, so
// an insertion sort puts them back in order in about one pass; the shots fired since then
// follow, are sorted on their own and merged in. A frame in which many shots changed cell
// is sorted whole. Nothing is allocated once the vector has had room for its new shots.
void SortByCell(std::vector<ProjectileColliderInfo>& records)
{
    const std::size_t count = records.size();
    std::size_t sorted = 0;
    while (sorted < count && records[sorted].sortedBefore)
        ++sorted;
    const std::size_t moveLimit = 8 * count + 64;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < sorted && moves <= moveLimit; ++i)
    {
        if (!CellBefore(records[i], records[i - 1]))
            continue;
        ProjectileColliderInfo moving = records[i];
        std::size_t j = i;
        for (; j > 0 && CellBefore(moving, records[j - 1]); --j)
            records[j] = records[j - 1];
        records[j] = moving;
        moves += i - j;
    }
    if (moves > moveLimit)
        std::sort(records.begin(), records.end(), CellBefore);
    else if (sorted < count)
    {
        // The new shots are copied past the end and merged in from the back, the later of
        // two equal cells first, so that the records sorted before stay ahead of them.
        std::sort(records.begin() + static_cast<std::ptrdiff_t>(sorted), records.end(), CellBefore);
        records.reserve(count + (count - sorted)); // so the copies below never move the vector
        for (std::size_t i = sorted; i < count; ++i)
            records.push_back(records[i]);
        std::size_t a = sorted, b = count + (count - sorted), out = count;
        while (b > count)
        {
            if (a > 0 && CellBefore(records[b - 1], records[a - 1]))
                records[--out] = records[--a];
            else
                records[--out] = records[--b];
        }
        records.resize(count);
    }
    for (ProjectileColliderInfo& record : records)
        record.sortedBefore = true;
}

}

void PlaceColliderInfos(std::vector<ProjectileColliderInfo>& records, std::size_t from)
{
    for (std::size_t i = from; i < records.size(); ++i)
    {
        ProjectileColliderInfo& record = records[i];
        if (record.transform != nullptr)
            record.current = record.previous = ColliderCentre(record);
    }
}

Vec2i CellAt(Vec2f point)
{
    const float cellSize = collisionCellSize > 0.0f ? collisionCellSize : 1.0f;
    return {CellOf(point.x, cellSize), CellOf(point.y, cellSize)};
}

std::uint64_t CellKey(Vec2i cell)
{
    // Both halves are biased by half their range, so negative rows and columns sort before
    // positive ones.
    const std::uint64_t row = static_cast<std::uint32_t>(cell.y) ^ 0x80000000u;
    const std::uint64_t column = static_cast<std::uint32_t>(cell.x) ^ 0x80000000u;
    return (row << 32) | column;
}

void RefreshColliderInfos(std::vector<ProjectileColliderInfo>& records, std::vector<std::uint64_t>& keys)
{
    for (ProjectileColliderInfo& record : records)
    {
        if (record.ownerOf != nullptr)
            record.owner = *record.ownerOf;
        const Transform* transform = record.transform;
        if (transform == nullptr)
            continue;
        record.previous = record.current;
        record.current = ColliderCentre(record);
        record.radius = record.collider->radius * transform->size.x * 0.5f;
        record.cell = CellAt(record.current);
    }
    SortByCell(records);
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
    if (a.entity->isDestroyed || b.entity->isDestroyed || a.damage == nullptr || b.damage == nullptr)
        return;
    const float aDamage = *a.damage;
    *a.damage -= *b.damage;
    *b.damage -= aDamage;
    if (*a.damage <= 1.0f)
        a.entity->isDestroyed = true;
    if (*b.damage <= 1.0f)
        b.entity->isDestroyed = true;
}

namespace
{
// Whether a pair meets. The owners come first: a gun's own stream of shots crowds its cells,
// and its pairs go at one comparison. The same answer either way round: the paths do not
// move while the pairs are tried.
bool Meets(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b, float dt)
{
    return a.owner != b.owner && PathBoxesOverlap(a, b) && SweptTouch(a, b, dt);
}
}

void TryContact(ProjectileColliderInfo& a, ProjectileColliderInfo& b, float dt)
{
    if (Meets(a, b, dt))
        ExchangeDamage(a, b);
}

void CollideProjectiles(std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>& keys,
                        std::vector<CellRun>& runs, float dt)
{
    // Most records are rocks and mines, ownerless and each alone in its cell: two of them never
    // meet, so a cell with no shot of an owner in or around it has nothing to test and is
    // left out. The cells around those shots are marked first.
    const auto owned = [&records](std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i)
            if (records[i].owner != nullptr)
                return true;
        return false;
    };
    for (ProjectileColliderInfo& record : records)
    {
        record.earlierMeetings = 0;
        record.nearOwnedShot = false;
    }
    ForEachCellNeighbourhood(
        records, keys, runs,
        [&records](const CellNeighbourhood& around)
        {
            for (const auto& column : around.cells)
                for (const CellNeighbourhood::Range& range : column)
                    for (std::size_t j = range.begin; j < range.end; ++j)
                        records[j].nearOwnedShot = true;
        },
        owned);
    ForEachCellNeighbourhood(
        records, keys, runs,
        [&](const CellNeighbourhood& around)
        {
            // Each pair is tested once, at the turn of its first record in the sorted order;
            // a pair that met is exchanged again at its second record's turn, in the place the
            // pair comes in that turn's order. A record that met no earlier one skips the
            // earlier records of its neighbourhood untested.
            for (std::size_t i = around.own.begin; i < around.own.end; ++i)
            {
                ProjectileColliderInfo& a = records[i];
                for (const auto& column : around.cells)
                    for (const CellNeighbourhood::Range& range : column)
                        for (std::size_t j = a.earlierMeetings > 0 ? range.begin : std::max(range.begin, i + 1);
                             j < range.end; ++j)
                        {
                            ProjectileColliderInfo& b = records[j];
                            if (j > i && Meets(a, b, dt))
                            {
                                ++b.earlierMeetings;
                                ExchangeDamage(a, b);
                            }
                            else if (j < i && a.earlierMeetings > 0 && Meets(a, b, dt))
                            {
                                --a.earlierMeetings;
                                ExchangeDamage(a, b);
                            }
                        }
            }
        },
        [&records](std::size_t begin, std::size_t) { return records[begin].nearOwnedShot; });
}
