#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <vector>

struct Texture;

// A mostly clear picture kept as the square blocks of it that hold any colour, packed into
// an atlas of their own. A star field or a dust layer that repeats over the whole screen
// then costs the pixels its stars cover rather than every pixel of the screen, and the
// memory of its stars rather than of the whole picture.
struct SparseImage
{
    static constexpr int Block = 8; // texels a side
    // Each block sits in its atlas cell with the texels around it in the picture (wrapping
    // at the edges, as the picture repeats), so filtered sampling at a block's edge reads
    // what it would read in the whole picture.
    static constexpr int Cell = Block + 2;

    struct Piece
    {
        std::int32_t column = 0; // block column in the picture
        std::int32_t cell = 0;   // cell in the atlas
    };

    int width = 0; // the picture's texels
    int height = 0;
    bool pixelArt = true;
    // The blocks that hold colour, row by row of blocks, each row by column;
    // rowStart[r]..rowStart[r + 1] are row r's.
    std::vector<Piece> pieces;
    std::vector<std::int32_t> rowStart;
    int atlasColumns = 0; // cells a row of the atlas
    int atlasWidth = 0;   // texels
    int atlasHeight = 0;
    mutable std::vector<unsigned char> atlasPixels; // RGBA; let go once uploaded

    mutable std::uint32_t glTexture = 0;
    mutable unsigned nameContext = 0;

    int BlockColumns() const { return width / Block; }
    int BlockRows() const { return height / Block; }
};

// The share of a picture's blocks that may hold colour for the sparse form to be kept: past
// it the blocks' own quads cost about what the whole picture does.
inline constexpr float SparseShareMost = 0.4f;

// Whether drawing the blocks costs less than drawing the whole picture over the view, with
// a block blockPixels pixels a side on the target. Each quad costs about as much as filling
// a hundred pixels on the software renderer (measured), so tiny blocks of a picture seen
// from far off are dearer than the plain picture.
bool SparseDrawPays(const SparseImage& image, float blockPixels);

// The sparse form of RGBA pixels, row 0 first; none (empty pieces and no rows) when a side
// is not a whole number of blocks or more than SparseShareMost of the blocks hold colour.
SparseImage MakeSparseImage(const unsigned char* rgba, int width, int height, bool pixelArt);

// The texture's picture in sparse form, made from its file the first time it is asked for;
// null when the picture is not sparse (see MakeSparseImage), is the error image or cannot be
// read. Kept for the run, like the texture cache's.
const SparseImage* GetSparseImage(const Texture& texture);

// A block's side in world units for a quad of size with the picture repeated uvScale times.
Vec2f SparseBlockSize(const SparseImage& image, Vec2f size, Vec2f uvScale);

// Draws what DrawMeshUv draws for a sprite quad at position and size turned half a circle,
// with the picture repeated uvScale times across it from uvOffset (a repeating background
// layer), but only the blocks that hold colour and fall within the world box viewMin to
// viewMax. The quad's own edge still cuts the picture at block precision.
void DrawSparseRepeat(const SparseImage& image, Vec2f position, Vec2f size, Vec2f uvScale, Vec2f uvOffset,
                      const Color& tint, Vec2f viewMin, Vec2f viewMax);
