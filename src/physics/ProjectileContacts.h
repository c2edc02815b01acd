#pragma once

#include "physics/ProjectileColliderInfo.h"

#include <cstdint>
#include <vector>

class Entity;

// Projectiles against projectiles. Only shots of different owners meet, so the player's
// bullets stop enemy shots, asteroids and mines, while ownerless objects pass through one
// another. Each contact spends both sides' damage against each other.

// Puts the records from index `from` on where their shots are now, past and present alike.
// A shot is placed after it was made (at the muzzle, not where its archetype stood), so a
// new record must start there or its first swept path would run from the wrong place.
void PlaceColliderInfos(std::vector<ProjectileColliderInfo>& records, std::size_t from);

// Moves every record on a frame (centres, radii, cells) and sorts the records by cell,
// row first; keys receives each record's cell key in the same order.
void RefreshColliderInfos(std::vector<ProjectileColliderInfo>& records, std::vector<std::uint64_t>& keys);

// The cell a point lies in, as RefreshColliderInfos places a record there.
Vec2i CellAt(Vec2f point);

// The sort key of a cell: row, then column.
std::uint64_t CellKey(Vec2i cell);

// Whether two colliders touched at any point of the frame's motion, sampled about 600
// times per second of game time, or touch where they are now.
bool SweptTouch(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b, float dt);

// The contact itself: each side loses the other's damage and dies at 1 or less. Nothing
// happens when either is already destroyed.
void ExchangeDamage(ProjectileColliderInfo& a, ProjectileColliderInfo& b);

// One candidate pair: shots of the same owner never meet; others exchange damage when the
// swept test finds them touching.
void TryContact(ProjectileColliderInfo& a, ProjectileColliderInfo& b, float dt);

// One occupied cell in the sorted records: its key and its first record.
struct CellRun
{
    std::uint64_t key = 0;
    std::size_t begin = 0;
};

// The records of one occupied cell and of the 3 × 3 cells around it, as index ranges into
// the sorted records; an empty cell is an empty range.
struct CellNeighbourhood
{
    struct Range
    {
        std::size_t begin = 0, end = 0;
    };
    Range own;
    Range cells[3][3]; // [column][row], the order the pairs are tried in
};

// Calls visit(const CellNeighbourhood&) for each occupied cell of records sorted by
// RefreshColliderInfos, in key order, that wanted(begin, end) takes (given the cell's own
// records as an index range). runs is scratch, kept by the caller so that a pass does not
// allocate.
template <typename Visit, typename Wanted>
void ForEachCellNeighbourhood(const std::vector<ProjectileColliderInfo>& records,
                              const std::vector<std::uint64_t>& keys, std::vector<CellRun>& runs, Visit&& visit,
                              Wanted&& wanted)
{
    // The records of one cell lie side by side; each occupied cell is a run. The runs are
    // visited in key order, so the first neighbour in the row above and in the row below
    // only ever lies further on: one cursor for each walks the runs once in the whole pass.
    // Within a row the three columns are consecutive runs where they are occupied.
    runs.clear();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (i == 0 || keys[i] != keys[i - 1])
            runs.push_back({keys[i], i});
    const std::size_t occupied = runs.size();
    runs.push_back({0, records.size()}); // where the last run ends
    std::size_t rowCursor[3] = {0, 0, 0};
    CellNeighbourhood around;
    for (std::size_t run = 0; run < occupied; ++run)
    {
        if (!wanted(runs[run].begin, runs[run + 1].begin))
            continue;
        around.own = {runs[run].begin, runs[run + 1].begin};
        const Vec2i cell = records[around.own.begin].cell;
        // The cell's own row: its neighbours there are the runs on either side of it.
        const auto side = [&](std::size_t r, int dx)
        {
            return r < occupied && runs[r].key == CellKey({cell.x + dx, cell.y})
                       ? CellNeighbourhood::Range{runs[r].begin, runs[r + 1].begin}
                       : CellNeighbourhood::Range{};
        };
        around.cells[0][1] = run > 0 ? side(run - 1, -1) : CellNeighbourhood::Range{};
        around.cells[1][1] = around.own;
        around.cells[2][1] = side(run + 1, 1);
        for (int row = 0; row < 3; row += 2)
        {
            const int y = cell.y + row - 1;
            std::size_t c = rowCursor[row];
            const std::uint64_t first = CellKey({cell.x - 1, y});
            while (c < occupied && runs[c].key < first)
                ++c;
            rowCursor[row] = c;
            for (int column = 0; column < 3; ++column)
            {
                CellNeighbourhood::Range& range = around.cells[column][row];
                range = {};
                if (c < occupied && runs[c].key == CellKey({cell.x + column - 1, y}))
                {
                    range = {runs[c].begin, runs[c + 1].begin};
                    ++c;
                }
            }
        }
        visit(static_cast<const CellNeighbourhood&>(around));
    }
}

// The same for every occupied cell.
template <typename Visit>
void ForEachCellNeighbourhood(const std::vector<ProjectileColliderInfo>& records,
                              const std::vector<std::uint64_t>& keys, std::vector<CellRun>& runs, Visit&& visit)
{
    ForEachCellNeighbourhood(records, keys, runs, visit, [](std::size_t, std::size_t) { return true; });
}

// Every contact between records sorted by RefreshColliderInfos, searched in the 3 × 3
// cells around each record, in the order TryContact over every neighbour of each record in
// turn would make them; each pair is tested once. runs is the neighbourhood walk's scratch.
void CollideProjectiles(std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>& keys,
                        std::vector<CellRun>& runs, float dt);
