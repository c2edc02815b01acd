/*
 * Derives a ship's edges, mass, crack frames, power, value and connectivity from its tile map,
 * each by a full pass over the tiles. The Recompute methods store their results, which go stale
 * when tiles change until the method runs again. The const queries read the map at the time of the
 * call. DisconnectedTiles floods outward from the control room, over a dense grid for compact
 * hulls and through the map itself for scattered ones.
 */
#include "ecs/Entity.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// Only these four decide what an edge is. Connectivity also counts diagonals, so a tile can be an
// edge tile and still be held by a corner.
constexpr Vec2i SideNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr float Sqrt2 = 1.4142135f;

// The same flood through the tile map itself, for hulls too spread out for a grid.
std::vector<Vec2i> SparseDisconnectedTiles(const std::unordered_map<Vec2i, Building, TileHash>& buildings)
{
    constexpr Vec2i Around[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    std::unordered_set<Vec2i, TileHash> reached{{0, 0}};
    std::vector<Vec2i> frontier{{0, 0}};
    while (!frontier.empty())
    {
        const Vec2i cell = frontier.back();
        frontier.pop_back();
        // insert reports true only for a cell not reached before, so each tile enters the frontier
        // once and the loop ends.
        for (Vec2i step : Around)
            if (buildings.contains(cell + step) && reached.insert(cell + step).second)
                frontier.push_back(cell + step);
    }
    std::vector<Vec2i> disconnected;
    for (const auto& [cell, tile] : buildings)
        if (!reached.contains(cell))
            disconnected.push_back(cell);
    return disconnected;
}
}

std::int32_t DamageFrame(BuildingType type, float health)
{
    const float maximum = buildingHealth.at(type);
    const float r = std::min(maximum, health) / maximum;
    // The cast truncates toward zero. Full health gives 0.99 - 6 = -5.01, so -5 and frame 51; half
    // gives -2.01, so frame 54; zero health gives 0.99, so frame 56. Health above the maximum is
    // capped first and also shows 51.
    return 56 + static_cast<std::int32_t>(0.99f - r * 6.0f);
}

void Ship::RecomputeEdgeTiles()
{
    edgeTiles.clear();
    for (const auto& [cell, tile] : buildings)
        for (Vec2i side : SideNeighbours)
            if (!buildings.contains(cell + side))
            {
                edgeTiles.insert(cell);
                break;
            }
}

void Ship::RecomputeMass(const Transform& transform)
{
    float reach = 0.0f;
    float weight = 0.0f;
    Vec2f moment;
    for (const auto& [cell, tile] : buildings)
    {
        const Vec2f at(static_cast<float>(cell.x), static_cast<float>(cell.y));
        reach = std::max(reach, at.Length());
        const float w = buildingWeight.at(tile.type);
        weight += w;
        moment += at * w;
    }
    // The reach ends at a tile's centre, and the corner lies about 0.71 further, so the added 1.41
    // covers the whole tile with room to spare. With the farthest tile at (3, 4) and size 10 the
    // radius is (5 + 1.41) * 10, about 64.
    boundingRadius = (reach + Sqrt2) * transform.size.x;
    // Without any weight the average below would divide by zero, so the ship gets a weight of 1
    // centred on its own position.
    if (weight == 0.0f)
    {
        totalWeight = 1.0f;
        centerOfMass = transform.position;
        return;
    }
    totalWeight = weight;
    // The weighted mean is taken in tile units and only then moved to the world: two equal tiles
    // at (0, 0) and (2, 0) balance at (1, 0).
    centerOfMass = LocalToWorld(moment / weight, transform);
}

void Ship::RecomputeDamageFrames()
{
    for (auto& [cell, tile] : buildings)
        tile.damageFrame = DamageFrame(tile.type, tile.health);
}

std::int32_t Ship::PowerOutput() const
{
    const auto generators =
        std::count_if(buildings.begin(), buildings.end(),
                      [](const auto& entry) { return entry.second.type == BuildingType::GeneratorTile; });
    // The fraction is dropped after multiplying: 3 generators at a factor of 2.5 give 7.
    return static_cast<std::int32_t>(static_cast<float>(generators) * augments.Value(AugmentType::PowerOutput));
}

std::int32_t Ship::FreeEnergy() const
{
    std::int32_t drawn = 0;
    for (const auto& [cell, tile] : buildings)
        if (tile.type == BuildingType::BoostTile)
            drawn += boostEnergyCost;
        else if (tile.turret != nullptr && tile.turret->definition != nullptr)
            drawn += tile.turret->definition->energyCost;
    return PowerOutput() - drawn;
}

float Ship::MaxBoostTime() const
{
    const auto boosters = std::count_if(buildings.begin(), buildings.end(),
                                        [](const auto& entry) { return entry.second.type == BuildingType::BoostTile; });
    // One booster is worth one second before the augment factor, and a ship without boosters gets
    // zero.
    return static_cast<float>(boosters) * augments.Value(AugmentType::BoostDurationFactor);
}

float Ship::ShipValue(float extra) const
{
    float value = extra;
    for (const auto& [cell, tile] : buildings)
    {
        value += buildingCosts.at(tile.type);
        if (tile.turret != nullptr && tile.turret->definition != nullptr)
            value += tile.turret->definition->cost;
    }
    return value;
}

void Ship::ResetHealth()
{
    for (auto& [cell, tile] : buildings)
        tile.health = buildingHealth.at(tile.type);
}

std::vector<Vec2i> Ship::DisconnectedTiles() const
{
    std::vector<Vec2i> disconnected;
    if (!buildings.contains({0, 0}))
    {
        for (const auto& [cell, tile] : buildings)
            disconnected.push_back(cell);
        return disconnected;
    }
    // A flood from the control room over a dense grid of the hull's bounding box (with a
    // border of one empty cell), so every step is an array access: linear in the tiles
    // for any hull the station can build.
    Vec2i low{0, 0};
    Vec2i high{0, 0};
    for (const auto& [cell, tile] : buildings)
    {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // One for the inclusive count and two for the border: columns -1 to 2 are four tiles wide and
    // give 6. The 64-bit sums keep the difference of far apart coordinates from overflowing.
    const std::int64_t width = std::int64_t(high.x) - low.x + 3;
    const std::int64_t height = std::int64_t(high.y) - low.y + 3;
    // A hull strewn far apart (only a damaged file makes one) would need a huge grid.
    if (width * height > 64 * std::int64_t(buildings.size()) + 4096)
        return SparseDisconnectedTiles(buildings);
    // Row by row, shifted by one for the border: a lone control room has width 3 and index 1 * 3 +
    // 1 = 4, the middle of a 3 by 3 grid.
    const auto index = [&](Vec2i cell) { return (std::int64_t(cell.y) - low.y + 1) * width + (cell.x - low.x + 1); };

    enum : std::uint8_t
    {
        Empty,
        Tile,
        Reached
    };
    // Kept between calls to reuse their memory, one set per thread. Old contents do not leak in,
    // because assign resets every cell and the frontier is cleared before use.
    static thread_local std::vector<std::uint8_t> grid;
    static thread_local std::vector<std::int64_t> frontier;
    grid.assign(static_cast<std::size_t>(width * height), Empty);
    for (const auto& [cell, tile] : buildings)
        grid[static_cast<std::size_t>(index(cell))] = Tile;

    // The eight neighbours as index offsets. The empty border keeps every step from a tile inside
    // the array and stops the flood from wrapping into the next row.
    const std::int64_t steps[] = {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1};
    frontier.clear();
    frontier.push_back(index({0, 0}));
    grid[static_cast<std::size_t>(frontier.back())] = Reached;
    while (!frontier.empty())
    {
        const std::int64_t at = frontier.back();
        frontier.pop_back();
        for (std::int64_t step : steps)
        {
            std::uint8_t& next = grid[static_cast<std::size_t>(at + step)];
            if (next == Tile)
            {
                // Marked when pushed, not when popped, so a tile with several reached neighbours
                // is queued only once.
                next = Reached;
                frontier.push_back(at + step);
            }
        }
    }
    // Walks the map instead of the grid, so the result comes in the map's order, as it does from
    // the sparse search.
    for (const auto& [cell, tile] : buildings)
        if (grid[static_cast<std::size_t>(index(cell))] != Reached)
            disconnected.push_back(cell);
    return disconnected;
}
