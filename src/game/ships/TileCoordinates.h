#pragma once

#include "engine/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Tile coordinates key the ship's hash maps and ordered maps; Vec2 itself has neither a
// hash nor an ordering.
struct TileHash
{
    std::size_t operator()(const Vec2i& tile) const noexcept
    {
        const std::uint64_t packed =
            (std::uint64_t(std::uint32_t(tile.x)) << 32) | std::uint64_t(std::uint32_t(tile.y));
        return std::hash<std::uint64_t>{}(packed);
    }
};

// Column-major order: x first, then y.
struct TileLess
{
    bool operator()(const Vec2i& a, const Vec2i& b) const noexcept { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
