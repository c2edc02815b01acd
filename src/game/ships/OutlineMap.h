#pragma once

#include "engine/Vec2.h"
#include "game/ships/TileCoordinates.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Outline cells with their sheet frames, sorted by cell (TileLess) and then frame; a cell
// between two separately outlined groups of tiles holds a piece of each. A flat vector rather
// than a tree: every ship rebuilds its outline each frame, and a cleared vector keeps its
// storage, so a warm frame allocates nothing.
class OutlineMap
{
public:
    using Entry = std::pair<Vec2i, std::int32_t>;

    OutlineMap() = default;
    OutlineMap(std::initializer_list<Entry> entries) : entries(entries) { Sort(); }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    void swap(OutlineMap& other) noexcept { entries.swap(other.entries); }

    // Appends without ordering; Sort() must follow before any lookup.
    void Append(Vec2i cell, std::int32_t frame) { entries.emplace_back(cell, frame); }
    // Orders the entries and drops repeats of the same piece in the same cell.
    void Sort()
    {
        std::sort(entries.begin(), entries.end(), Less);
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    }

    // True when the cell holds that piece.
    bool Contains(Vec2i cell, std::int32_t frame) const
    {
        return std::binary_search(entries.begin(), entries.end(), Entry{cell, frame}, Less);
    }

    // The first frame stored for the cell, or null.
    const std::int32_t* Find(Vec2i cell) const
    {
        const auto it = std::lower_bound(entries.begin(), entries.end(), cell,
                                         [](const Entry& e, const Vec2i& c) { return TileLess{}(e.first, c); });
        return it != entries.end() && it->first == cell ? &it->second : nullptr;
    }

    bool contains(Vec2i cell) const { return Find(cell) != nullptr; }
    // The first frame stored for the cell; std::out_of_range when there is none.
    std::int32_t at(Vec2i cell) const
    {
        if (const std::int32_t* frame = Find(cell))
            return *frame;
        throw std::out_of_range("no outline piece at that cell");
    }

    bool operator==(const OutlineMap& other) const = default;

private:
    static bool Less(const Entry& a, const Entry& b)
    {
        if (TileLess{}(a.first, b.first))
            return true;
        return a.first == b.first && a.second < b.second;
    }

    std::vector<Entry> entries;
};
