#pragma once

#include "engine/Vec2.h"
#include "game/ships/TileCoordinates.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Outline cells with their sheet frames, sorted by cell (TileLess). A flat vector rather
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
    // Orders the cells and keeps the first entry of each.
    void Sort()
    {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return TileLess{}(a.first, b.first); });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                      entries.end());
    }

    // The frame stored for the cell, or null.
    const std::int32_t* Find(Vec2i cell) const
    {
        const auto it = std::lower_bound(entries.begin(), entries.end(), cell,
                                         [](const Entry& e, const Vec2i& c) { return TileLess{}(e.first, c); });
        return it != entries.end() && it->first == cell ? &it->second : nullptr;
    }

    bool contains(Vec2i cell) const { return Find(cell) != nullptr; }
    // The frame stored for the cell; std::out_of_range when there is none.
    std::int32_t at(Vec2i cell) const
    {
        if (const std::int32_t* frame = Find(cell))
            return *frame;
        throw std::out_of_range("no outline piece at that cell");
    }

    bool operator==(const OutlineMap& other) const = default;

private:
    std::vector<Entry> entries;
};
