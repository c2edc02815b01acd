/*
 * Draws a repeating, mostly clear picture by drawing only the blocks of it that hold colour. The
 * picture is cut into blocks once, and the coloured ones are listed row by row and packed into an
 * atlas, cached per texture. Each draw then works out which part of the repeats is in view, looks
 * up the listed blocks there and sends one small quad for each. The lists stay in memory, but the
 * atlas pixels are dropped after upload, so in a new GL context GetSparseImage has to be called
 * before drawing to bring them back.
 */
#include "graphics/SparseImage.h"

#include "graphics/GL.h"
#include "graphics/GlContext.h"
#include "graphics/InstanceBuffer.h"
#include "graphics/Mesh.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

namespace
{
// One block's quad: 16 bytes.
struct BlockInstance
{
    Vec2f centre;  // location 3, world units
    Vec2f atlasUv; // location 4, the atlas place of the block's texture corner (0, 0)
};

// Adds the per-block attributes after locations 0-2, which the quad's own vertices use.
void DescribeBlockInstanceAttributes()
{
    constexpr GLsizei stride = sizeof(BlockInstance);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BlockInstance, centre)));
    // A divisor of 1 advances the attribute once per instance; without it each vertex of the quad
    // would read a different block.
    glVertexAttribDivisor(3, 1);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BlockInstance, atlasUv)));
    glVertexAttribDivisor(4, 1);
}

// Several layers draw in a frame, each with its own blocks: a ring of buffers, so a buffer
// is written again only frames after the renderer last read it, never while it may still.
constexpr std::size_t RingSize = 32;

// The first 32 calls each add a buffer, and later calls reuse them from the oldest on. With four
// layers a frame, a buffer comes round again after eight frames. The ring holds pointers, so
// growing it does not move a buffer already handed out.
InstanceBuffer& NextBuffer()
{
    static std::vector<std::unique_ptr<InstanceBuffer>> ring;
    static std::size_t next = 0;
    if (ring.size() < RingSize)
    {
        ring.push_back(
            std::make_unique<InstanceBuffer>(*GetSpriteQuad(), sizeof(BlockInstance), DescribeBlockInstanceAttributes));
        return *ring.back();
    }
    InstanceBuffer& buffer = *ring[next];
    next = (next + 1) % RingSize;
    return buffer;
}

// One texel with non-zero alpha is enough. The reads stay inside the picture because
// MakeSparseImage accepts only sizes that are whole multiples of a block.
bool BlockHoldsColour(const unsigned char* rgba, int width, int bx, int by)
{
    for (int y = by * SparseImage::Block; y < (by + 1) * SparseImage::Block; ++y)
        for (int x = bx * SparseImage::Block; x < (bx + 1) * SparseImage::Block; ++x)
            if (rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                     3] != 0)
                return true;
    return false;
}

// Copies a block and the ring of texels around it (wrapped) into its atlas cell.
void CopyCell(const unsigned char* rgba, SparseImage& image, int bx, int by, int cell)
{
    const int cellX = (cell % image.atlasColumns) * SparseImage::Cell;
    const int cellY = (cell / image.atlasColumns) * SparseImage::Cell;
    for (int j = 0; j < SparseImage::Cell; ++j)
    {
        // Step 0 is the texel before the block, so the top block asks for row -1. In a picture 64
        // high, -1 % 64 is -1, and adding 64 gives row 63, the opposite edge. This ring lets
        // linear filtering at a block's edge blend with its true neighbour instead of the next
        // atlas cell.
        const int sy = ((by * SparseImage::Block + j - 1) % image.height + image.height) % image.height;
        for (int i = 0; i < SparseImage::Cell; ++i)
        {
            const int sx = ((bx * SparseImage::Block + i - 1) % image.width + image.width) % image.width;
            const std::size_t from =
                (static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(sx)) *
                4;
            const std::size_t to = (static_cast<std::size_t>(cellY + j) * static_cast<std::size_t>(image.atlasWidth) +
                                    static_cast<std::size_t>(cellX + i)) *
                                   4;
            std::copy_n(rgba + from, 4, image.atlasPixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
}

// Despite the name, an atlas already uploaded is returned without being bound, so the caller binds
// the result itself.
unsigned BoundAtlas(const SparseImage& image)
{
    // A name from another context is replaced rather than deleted, since here it could belong to
    // something else.
    if (image.nameContext == CurrentGlContext() && image.glTexture != 0)
        return image.glTexture;
    glGenTextures(1, &image.glTexture);
    image.nameContext = CurrentGlContext();
    glBindTexture(GL_TEXTURE_2D, image.glTexture);
    // RGBA rows are always a multiple of 4 bytes long; the value is set here because another
    // upload may have changed it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.atlasWidth, image.atlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.atlasPixels.data());
    const GLint filter = image.pixelArt ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A software renderer keeps its own copy; ours is not needed again in this context.
    image.atlasPixels = {};
    return image.glTexture;
}
}

// Returns an image with an empty rowStart when the input is unusable or too much of it is
// coloured. A wholly clear picture is still valid: it has row starts but no pieces.
SparseImage MakeSparseImage(const unsigned char* rgba, int width, int height, bool pixelArt)
{
    SparseImage image;
    if (rgba == nullptr || width <= 0 || height <= 0 || width % SparseImage::Block != 0 ||
        height % SparseImage::Block != 0)
        return image;
    image.width = width;
    image.height = height;
    image.pixelArt = pixelArt;
    const int columns = image.BlockColumns();
    const int rows = image.BlockRows();
    std::vector<SparseImage::Piece> pieces;
    // Row r owns the pieces from rowStart[r] up to, not including, rowStart[r + 1]. Rows with 2, 0
    // and 3 pieces give 0, 2, 2, 5.
    std::vector<std::int32_t> rowStart{0};
    std::vector<std::pair<int, int>> at; // the block of each piece
    for (int by = 0; by < rows; ++by)
    {
        for (int bx = 0; bx < columns; ++bx)
            if (BlockHoldsColour(rgba, width, bx, by))
            {
                // A piece's cell is its own index, and columns rise within a row, which the binary
                // search in GatherBlocks relies on.
                pieces.push_back({bx, static_cast<std::int32_t>(pieces.size())});
                at.emplace_back(bx, by);
            }
        rowStart.push_back(static_cast<std::int32_t>(pieces.size()));
    }
    if (static_cast<float>(pieces.size()) > SparseShareMost * static_cast<float>(columns) * static_cast<float>(rows))
        return SparseImage{};
    image.pieces = std::move(pieces);
    image.rowStart = std::move(rowStart);
    // At least one cell, so a clear picture does not lead to a division by zero columns.
    const int count = std::max(static_cast<int>(image.pieces.size()), 1);
    // A nearly square grid: 10 pieces give 4 columns and (10 + 3) / 4 = 3 rows.
    image.atlasColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    image.atlasWidth = image.atlasColumns * SparseImage::Cell;
    image.atlasHeight = ((count + image.atlasColumns - 1) / image.atlasColumns) * SparseImage::Cell;
    image.atlasPixels.assign(
        static_cast<std::size_t>(image.atlasWidth) * static_cast<std::size_t>(image.atlasHeight) * 4, 0);
    for (std::size_t k = 0; k < at.size(); ++k)
        CopyCell(rgba, image, at[k].first, at[k].second, static_cast<int>(k));
    return image;
}

// Entries are keyed by the texture's address, so a texture must stay where it is. A rejected
// picture keeps its empty entry and is not decoded again on later calls.
const SparseImage* GetSparseImage(const Texture& texture)
{
    static std::unordered_map<const Texture*, std::optional<SparseImage>> cache;
    auto [it, made] = cache.try_emplace(&texture);
    // The atlas's pixels are let go once uploaded; a later GL context makes them again.
    const bool lostPixels =
        !made && it->second && it->second->atlasPixels.empty() && it->second->nameContext != CurrentGlContext();
    if ((made || lostPixels) && !texture.showsErrorImage)
    {
        DecodedPixels pixels;
        if (DecodeImageFile(texture.filename, pixels))
        {
            SparseImage image = MakeSparseImage(pixels.pixels, pixels.width, pixels.height, texture.pixelArt);
            // An empty rowStart is MakeSparseImage's sign of rejection, and the entry then stays
            // as it was.
            if (!image.rowStart.empty())
                it->second = std::move(image);
        }
    }
    return it->second ? &*it->second : nullptr;
}

// Compares costs relative to drawing the whole picture: the coloured share of the pixels, plus a
// fixed price per quad spread over the block's pixels. With a quarter of the blocks coloured,
// blocks 10 pixels wide give 0.25 * (1 + 1) = 0.5 and pay off, while 5 pixels give 0.25 * (1 + 4)
// = 1.25 and do not.
bool SparseDrawPays(const SparseImage& image, float blockPixels)
{
    constexpr float QuadCostInPixels = 100.0f;
    constexpr float Margin = 0.7f; // the whole picture's draw is the simpler one: it wins ties
    const float blocks = static_cast<float>(image.BlockColumns()) * static_cast<float>(image.BlockRows());
    // Written as a negation so that NaN is refused as well.
    if (blocks <= 0.0f || !(blockPixels > 0.0f))
        return false;
    const float share = static_cast<float>(image.pieces.size()) / blocks;
    return share * (1.0f + QuadCostInPixels / (blockPixels * blockPixels)) < Margin;
}

// The quad shows uvScale repeats of the picture, so a block gets its share of one repeat. A
// picture 8 blocks wide, repeated twice over 160 units, has blocks 160 / 8 / 2 = 10 units wide.
Vec2f SparseBlockSize(const SparseImage& image, Vec2f size, Vec2f uvScale)
{
    if (image.width <= 0 || image.height <= 0 || !(uvScale.x > 0.0f) || !(uvScale.y > 0.0f))
        return {};
    return {size.x * static_cast<float>(SparseImage::Block) / static_cast<float>(image.width) / uvScale.x,
            size.y * static_cast<float>(SparseImage::Block) / static_cast<float>(image.height) / uvScale.y};
}

namespace
{
// The picture's range in repeats that a quad covers within a world box.
struct PictureRange
{
    float uLow, uHigh, vLow, vHigh;
};

// Appends the quad of every block that holds colour within the range: block rows and
// columns are counted across the repeats, block n lying in repeat floor(n / rows), at row
// n mod rows.
void GatherBlocks(const SparseImage& image, const PictureRange& range, Vec2f position, Vec2f size, Vec2f uvScale,
                  Vec2f uvOffset, std::vector<BlockInstance>& blocks)
{
    const float du = static_cast<float>(SparseImage::Block) / static_cast<float>(image.width);
    const float dv = static_cast<float>(SparseImage::Block) / static_cast<float>(image.height);
    const float atlasW = static_cast<float>(image.atlasWidth);
    const float atlasH = static_cast<float>(image.atlasHeight);
    const int columns = image.BlockColumns();
    const int rows = image.BlockRows();
    // Counted from the start of repeat 0, so a negative texture offset gives negative numbers;
    // floor keeps them in the right block.
    const long long columnFirst = static_cast<long long>(std::floor(range.uLow / du));
    const long long columnLast = static_cast<long long>(std::floor(range.uHigh / du));
    const long long rowLast = static_cast<long long>(std::floor(range.vHigh / dv));
    for (long long n = static_cast<long long>(std::floor(range.vLow / dv)); n <= rowLast; ++n)
    {
        // The second modulo turns a negative remainder into a row: with 8 rows, n = -1 gives row
        // 7.
        const int row = static_cast<int>(((n % rows) + rows) % rows);
        const auto rowBegin = image.pieces.begin() + image.rowStart[static_cast<std::size_t>(row)];
        const auto rowEnd = image.pieces.begin() + image.rowStart[static_cast<std::size_t>(row) + 1];
        if (rowBegin == rowEnd)
            continue;
        const float vCentre = (static_cast<float>(n) + 0.5f) * dv;
        // The inverse of DrawSparseRepeat's v, taken at the block's middle.
        const float wy = position.y + size.y * ((vCentre - uvOffset.y) / uvScale.y - 0.5f);
        // Integer division would round towards zero: column -3 of 8 lies in repeat -1, but -3 / 8
        // gives 0.
        for (long long repeat = static_cast<long long>(std::floor(static_cast<double>(columnFirst) / columns));
             repeat * columns <= columnLast; ++repeat)
        {
            const long long base = repeat * columns;
            // Clips the range to this repeat. With 8 columns and a range of 6 to 17, repeat 0
            // takes 6-7, repeat 1 takes 0-7 and repeat 2 takes 0-1.
            const int from = static_cast<int>(std::max<long long>(columnFirst - base, 0));
            const int to = static_cast<int>(std::min<long long>(columnLast - base, columns - 1));
            // Jumps to the first coloured block at or after the clipped start, so clear columns
            // cost nothing.
            auto piece = std::lower_bound(rowBegin, rowEnd, from,
                                          [](const SparseImage::Piece& p, int column) { return p.column < column; });
            for (; piece != rowEnd && piece->column <= to; ++piece)
            {
                const float uCentre = (static_cast<float>(base + piece->column) + 0.5f) * du;
                // Mirrored compared with y, because u falls as x grows.
                const float wx = position.x + size.x * (0.5f - (uCentre - uvOffset.x) / uvScale.x);
                // The extra 1 steps over the cell's ring to the block's own first texel.
                const int cellX = (piece->cell % image.atlasColumns) * SparseImage::Cell + 1;
                const int cellY = (piece->cell / image.atlasColumns) * SparseImage::Cell + 1;
                blocks.push_back({{wx, wy}, {static_cast<float>(cellX) / atlasW, static_cast<float>(cellY) / atlasH}});
            }
        }
    }
}
}

void DrawSparseRepeat(const SparseImage& image, Vec2f position, Vec2f size, Vec2f uvScale, Vec2f uvOffset,
                      const Color& tint, Vec2f viewMin, Vec2f viewMax)
{
    if (image.rowStart.empty() || !(uvScale.x > 0.0f) || !(uvScale.y > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f))
        return;
    // The whole quad, turned half a circle, maps a world point w to the picture's
    // coordinates (in repeats) u = offset.x + scale.x (1/2 - (w.x - p.x) / s.x) and
    // v = offset.y + scale.y (1/2 + (w.y - p.y) / s.y): u falls to the right, v rises upward.
    const auto u = [&](float wx) { return uvOffset.x + uvScale.x * (0.5f - (wx - position.x) / size.x); };
    const auto v = [&](float wy) { return uvOffset.y + uvScale.y * (0.5f + (wy - position.y) / size.y); };
    // The view's right edge gives the low u, as u falls to the right, and each end is held within
    // the quad. For a quad 100 wide at 0 with 2 repeats and no offset, a view from 0 to 200 gives
    // u from -3 to 1, cut to 0 to 1.
    const PictureRange range{std::max(u(viewMax.x), uvOffset.x), std::min(u(viewMin.x), uvOffset.x + uvScale.x),
                             std::max(v(viewMin.y), uvOffset.y), std::min(v(viewMax.y), uvOffset.y + uvScale.y)};
    // The view and the quad do not overlap, or a bound is NaN.
    if (!(range.uLow < range.uHigh) || !(range.vLow < range.vHigh))
        return;
    // Kept between calls so its memory is reused; clear drops the contents but not the capacity.
    static std::vector<BlockInstance> blocks;
    blocks.clear();
    GatherBlocks(image, range, position, size, uvScale, uvOffset, blocks);
    if (blocks.empty())
        return;

    const unsigned program = shaders.sparseBlocks;
    // Taken only once there is something to draw, so empty layers do not use up the ring.
    InstanceBuffer& buffer = NextBuffer();
    buffer.Upload(blocks.data(), blocks.size());
    glUseProgram(program);
    // Chosen before BoundAtlas runs, because its first upload binds the atlas to whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, BoundAtlas(image));
    SetUniform(program, "blockSize", SparseBlockSize(image, size, uvScale));
    // The block's extent within the atlas, without its ring, so the quad shows the block alone.
    SetUniform(program, "atlasBlock",
               Vec2f{static_cast<float>(SparseImage::Block) / static_cast<float>(image.atlasWidth),
                     static_cast<float>(SparseImage::Block) / static_cast<float>(image.atlasHeight)});
    SetUniform(program, "tintColor", tint);
    buffer.Draw();
}
