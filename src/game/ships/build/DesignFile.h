#pragma once

#include "game/ships/build/ShipPlan.h"

#include <optional>
#include <string>
#include <vector>

class Ship;

// A ship design shared as a picture: a PNG of the ship drawn from its tiles, with the design
// itself in a text chunk, so the one file is what a person sees and what the game reads.
// Designs live in the save folder's "Designs/"; a file may also come from anyone, so the
// reader trusts nothing in it.

// Every tile of the design (the ship's and its plan's), the control room at 0,0 included.
struct Design
{
    ShipPlan tiles;
};

// The most a design may hold, and the largest picture read: far above any ship the build
// radius allows, far below what would hurt.
inline constexpr std::size_t MaxDesignTiles = 4096;
inline constexpr unsigned MaxDesignSide = 4096;         // pixels
inline constexpr std::size_t MaxDesignBytes = 16 << 20; // the whole file

// The ship and its plan as a design; planned cells the ship holds are the ship's.
Design DesignOf(const Ship& ship, const ShipPlan& plan);

// The size in pixels of the design's picture: its cells and a margin.
Vec2i DesignPictureSize(const Design& design);

// The design as PNG bytes: each tile's body from the ship sheet (40 pixels a cell), the
// design's JSON in a compressed text chunk. sheet is the ship sheet's
// RGBA pixels (17 × 8 cells); without them the cells are plain squares.
std::vector<unsigned char> DesignPng(const Design& design, const std::vector<unsigned char>& sheet, int sheetWidth,
                                     int sheetHeight);

// RGBA pixels (rows top first) as PNG bytes with one compressed text chunk under the design's
// key; empty when libpng refuses.
std::vector<unsigned char> PictureWithText(const std::vector<unsigned char>& pixels, int width, int height,
                                           const std::string& text);

// What reading a design came to: the design, or why there is none, in a sentence for the
// player ("it holds no design", "tile 'Nonsense' is unknown", …).
struct DesignRead
{
    std::optional<Design> design;
    std::string problem;
};
// Reads PNG bytes. radius is the build radius the design must fit in.
DesignRead ReadDesignPng(const std::vector<unsigned char>& bytes, int radius);
// Reads a file (at most MaxDesignBytes).
DesignRead ReadDesignFile(const std::string& path, int radius);

// Writes the ship and its plan into the save folder's Designs/ under the first free name
// "Design 1.png", "Design 2.png", …; the path written, or nothing (said in the trace).
std::optional<std::string> SaveDesign(const Ship& ship, const ShipPlan& plan);
// The designs in the save folder, by name.
std::vector<std::string> SavedDesigns();
// A design's tiles (all but the control room) as a plan.
ShipPlan PlanOf(const Design& design);
