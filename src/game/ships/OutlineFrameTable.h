#pragma once

#include "engine/Vec2.h"

#include <array>
#include <cstdint>

// The outline piece for an empty cell beside the hull, indexed by which of its eight
// neighbours are edge tiles (bit i: the neighbour at OutlineNeighbours[i]).
inline constexpr std::int32_t NoOutline = 66;
extern const std::array<std::int32_t, 256> OutlineFrameTable;

// Neighbour i of a cell, for the mask bits: from lower-left anticlockwise to left.
inline constexpr Vec2i OutlineNeighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
