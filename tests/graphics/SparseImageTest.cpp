#include "graphics/SparseImage.h"

#include "graphics/CameraManager.h"
#include "graphics/DrawMesh.h"
#include "graphics/GL.h"
#include "graphics/Mesh.h"
#include "graphics/RenderTarget.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

namespace
{
// A clear picture of w × h with the given texels lit (each a different colour).
struct Picture
{
    int width;
    int height;
    std::vector<unsigned char> rgba;

    Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    void Light(int x, int y, unsigned char shade)
    {
        unsigned char* texel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        texel[0] = shade;
        texel[1] = static_cast<unsigned char>(255 - shade);
        texel[2] = 7;
        texel[3] = 200;
    }
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

const unsigned char* AtlasTexel(const SparseImage& image, int cell, int i, int j)
{
    const int x = (cell % image.atlasColumns) * SparseImage::Cell + i;
    const int y = (cell / image.atlasColumns) * SparseImage::Cell + j;
    return &image.atlasPixels[(static_cast<std::size_t>(y) * image.atlasWidth + x) * 4];
}
}

TEST(SparseImage, KeepsTheBlocksThatHoldColourWithTheTexelsAroundThemWrapped)
{
    // 32 × 16: four block columns, two block rows. Lit: the top-left texel, one texel in the
    // middle of block (2, 1), and the last texel, whose neighbours across the edges wrap.
    Picture picture(32, 16);
    picture.Light(0, 0, 10);
    picture.Light(20, 12, 20);
    picture.Light(31, 15, 30);
    const SparseImage image = MakeSparseImage(picture.rgba.data(), 32, 16, true);
    ASSERT_EQ(image.rowStart, (std::vector<std::int32_t>{0, 1, 3}));
    ASSERT_EQ(image.pieces.size(), 3u);
    EXPECT_EQ(image.pieces[0].column, 0);
    EXPECT_EQ(image.pieces[1].column, 2);
    EXPECT_EQ(image.pieces[2].column, 3);

    // Block (0, 0)'s cell: its own texel at (1, 1) of the cell; the last texel of the
    // picture is its neighbour up and left across both edges, at the cell's corner.
    EXPECT_TRUE(std::equal(picture.At(0, 0), picture.At(0, 0) + 4, AtlasTexel(image, 0, 1, 1)));
    EXPECT_TRUE(std::equal(picture.At(31, 15), picture.At(31, 15) + 4, AtlasTexel(image, 0, 0, 0)));
    // Block (3, 1)'s cell: the last texel at the cell's last inner place, and texel (0, 0)
    // beyond it, across both edges.
    EXPECT_TRUE(std::equal(picture.At(31, 15), picture.At(31, 15) + 4, AtlasTexel(image, 2, 8, 8)));
    EXPECT_TRUE(std::equal(picture.At(0, 0), picture.At(0, 0) + 4, AtlasTexel(image, 2, 9, 9)));
    EXPECT_TRUE(std::equal(picture.At(20, 12), picture.At(20, 12) + 4, AtlasTexel(image, 1, 5, 5)));
}

TEST(SparseImage, APictureThatIsNotSparseOrNotWholeBlocksHasNoSparseForm)
{
    struct Case
    {
        const char* what;
        int width;
        int height;
        int litEvery; // one texel lit every this many blocks
        bool sparse;
    };
    const Case cases[] = {
        {"a clear picture: sparse, with no blocks", 64, 64, 0, true},
        {"one block in three lit", 64, 64, 3, true},
        {"every other block lit: more than the share that pays", 64, 64, 2, false},
        {"a side not a whole number of blocks", 60, 64, 3, false},
    };
    for (const Case& c : cases)
    {
        Picture picture(c.width, c.height);
        if (c.litEvery > 0)
            for (int block = 0; block < (c.width / 8) * (c.height / 8); block += c.litEvery)
                picture.Light((block % (c.width / 8)) * 8 + 3, (block / (c.width / 8)) * 8 + 4, 99);
        const SparseImage image = MakeSparseImage(picture.rgba.data(), c.width, c.height, false);
        EXPECT_EQ(!image.rowStart.empty(), c.sparse) << c.what;
    }
}

TEST(SparseImage, DrawsOnlyWhereBlocksAreLargeEnoughToPay)
{
    Picture picture(64, 64);
    picture.Light(3, 3, 1); // one block of 64
    const SparseImage image = MakeSparseImage(picture.rgba.data(), 64, 64, true);
    EXPECT_TRUE(SparseDrawPays(image, 8.0f));
    EXPECT_FALSE(SparseDrawPays(image, 0.5f)) << "a block of half a pixel costs a quad for almost nothing";
    EXPECT_FALSE(SparseDrawPays(SparseImage{}, 8.0f));
}

// Every shipped picture reads the same through the row-by-row PNG reader as through the
// whole-file decoder the game used before it.
TEST(DecodeImageFile, EveryShippedPictureDecodesAsTheWholeFileDecoderDecodesIt)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceGameFolder() + "/Assets"))
    {
        if (entry.path().extension() != ".png")
            continue;
        const std::string path = entry.path().string();
        DecodedPixels ours;
        ASSERT_TRUE(DecodeImageFile(path, ours)) << path;
        int width = 0, height = 0, channels = 0;
        unsigned char* theirs = stbi_load(path.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(theirs, nullptr) << path;
        EXPECT_EQ(ours.width, width) << path;
        EXPECT_EQ(ours.height, height) << path;
        if (ours.width == width && ours.height == height)
        {
            EXPECT_TRUE(std::equal(theirs, theirs + static_cast<std::size_t>(width) * height * 4, ours.pixels))
                << path << " decodes to other pixels";
        }
        stbi_image_free(theirs);
        ++checked;
    }
    EXPECT_GT(checked, 100);

    DecodedPixels none;
    EXPECT_FALSE(DecodeImageFile(SourceGameFolder() + "/Configs/Options.json", none));
    EXPECT_EQ(none.pixels, nullptr);
}

namespace
{
// The world picture as the sky layer leaves it, drawn one way or the other over black.
std::vector<std::uint32_t> DrawnWorld(const std::function<void()>& draw)
{
    worldTarget.Bind();
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(worldTarget.width) * worldTarget.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, worldTarget.width, worldTarget.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glEnable(GL_SCISSOR_TEST);
    return pixels;
}
}

// The blocks of a star field and of a dust layer (nearest and filtered) land on the pixels
// the whole picture fills, with the same colours, at zooms near and far and at any scroll.
TEST(SparseImage, TheBlocksDrawTheSamePixelsAsTheWholePicture)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    struct Case
    {
        const char* file;
        bool pixelArt;
        float zoom;
        Vec2f uvOffset;
        Vec2f camera;
    };
    // The far end of a flight too, where the picture's coordinates run to tens of repeats.
    const Case cases[] = {
        {"Assets/Background/starsNear.png", true, 1.0f, {1.37f, 1.81f}, {123.0f, -45.0f}},
        {"Assets/Background/starsFar.png", true, 0.6f, {1.0f, 1.0f}, {123.0f, -45.0f}},
        {"Assets/Background/dustMotes.png", false, 1.0f, {1.52f, 1.09f}, {123.0f, -45.0f}},
        {"Assets/Background/dustMotes.png", false, 2.5f, {1.9f, 1.3f}, {123.0f, -45.0f}},
        {"Assets/Background/starsMid.png", true, 1.0f, {17.3f, -6.1f}, {35000.0f, 14000.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " at zoom " + std::to_string(c.zoom));
        currentCamera->currentZoom = c.zoom;
        currentCamera->position = c.camera;
        game.StepFrames(1); // the programs take the camera's view
        const Texture* texture = GetTexture(c.file, 1, 1, c.pixelArt);
        const SparseImage* sparse = GetSparseImage(*texture);
        ASSERT_NE(sparse, nullptr);
        const Vec2f position = currentCamera->position;
        const Vec2f size{4000.0f, 4000.0f};
        const Vec2f uvScale{2.0f, 2.0f};
        const Color tint{0.9f, 0.8f, 1.0f, 0.85f};
        const std::vector<std::uint32_t> whole = DrawnWorld(
            [&]
            {
                DrawMeshUv(shaders.texture, position, size, std::numbers::pi_v<float>, *GetSpriteQuad(), *texture,
                           uvScale, c.uvOffset, tint);
            });
        const std::vector<std::uint32_t> blocks = DrawnWorld(
            [&] {
                DrawSparseRepeat(*sparse, position, size, uvScale, c.uvOffset, tint, position - size, position + size);
            });
        ASSERT_EQ(whole.size(), blocks.size());
        // Filtering weighs neighbouring texels by the place within the texel, which the
        // renderer keeps to a few bits: from another corner the weights may round apart
        // by a few levels, which no eye sees.
        const int tolerance = c.pixelArt ? 0 : 8;
        long lit = 0, differ = 0;
        int worst = 0;
        for (std::size_t k = 0; k < whole.size(); ++k)
        {
            lit += (whole[k] & 0x00FFFFFFu) != 0 ? 1 : 0;
            int gap = 0;
            for (int shift = 0; shift < 24; shift += 8)
                gap = std::max(gap, std::abs(static_cast<int>((whole[k] >> shift) & 0xFF) -
                                             static_cast<int>((blocks[k] >> shift) & 0xFF)));
            worst = std::max(worst, gap);
            differ += gap > tolerance ? 1 : 0;
        }
        EXPECT_GT(lit, 50) << "the picture shows";
        // A pixel centre on the line between two blocks may fall to the other side by a
        // rounding; nothing else may differ.
        EXPECT_LE(differ, lit / 100 + 2) << differ << " of " << lit << " lit pixels differ by more than " << tolerance
                                         << ", by up to " << worst;
    }
}
