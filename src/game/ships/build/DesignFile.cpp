/*
 * Turns a ship and its plan into a PNG picture that carries the design as JSON in a compressed
 * text chunk, and reads such pictures back. Saving runs from DesignOf through DesignPng and
 * PictureWithText to WritePng, and SaveDesign puts the bytes on disk. Reading goes the other way:
 * ReadDesignFile loads the bytes, ReadChunk takes out the text, ParseDesign checks it tile by
 * tile, and PlanOf makes a plan of the result. The design comes back from the text alone, never
 * from the pixels. ReadChunk and ParseDesign return the problem in words, and an empty string
 * means success.
 */
#include "game/ships/build/DesignFile.h"

#include "engine/SavePath.h"
#include "engine/Trace.h"
#include "engine/platform/Platform.h"
#include "game/ships/BuildingType.h"
#include "game/ships/Ship.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
// Written by WritePng and compared exactly by ReadChunk, so changing it makes the designs already
// saved read as holding none. PNG allows a keyword 79 bytes at most.
constexpr const char* ChunkKey = "Quillane design";
constexpr const char* SheetPath = "Assets/SpriteSheet/ShipSpriteSheet.png";
constexpr int Cell = 40; // pixels a tile, as in the ship sheet
constexpr int SheetColumns = 17;
constexpr int Margin = 20; // pixels around the ship
// Decompressed text beyond this is refused while it is read (a small file may unpack huge).
constexpr png_alloc_size_t MaxChunkBytes = 4 << 20;

// libpng reports an error by a jump back to the caller's setjmp: only plain data may live
// between the two, so each side keeps its C++ objects outside.
struct PngErrors
{
    char message[200] = "";
    char warning[200] = ""; // the last: a chunk too large to unpack is only warned of, then left out
};

// Must not return, since libpng cannot go on after an error. The message is copied first, cut to
// the buffer, because the caller reads it after the jump.
void OnPngError(png_structp png, png_const_charp message)
{
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message != nullptr ? message : "");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp)
{
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output is a vector, so there is nothing to flush. Passing null instead would make libpng
// fall back on its own flush, which treats the io pointer as a FILE.
void NoFlush(png_structp)
{
}

// A read position in bytes owned by the caller. at never passes size, so size - at cannot wrap
// below zero.
struct Source
{
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // Compares with what is left rather than adding length to at, which could overflow. png_error
    // jumps away, so the copy below runs only when the bytes are there.
    if (source->size - source->at < length)
        png_error(png, "the file ends too soon");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

// Writes the picture and the text; false on a libpng error.
bool WritePng(std::vector<unsigned char>& out, png_bytepp rows, png_uint_32 width, png_uint_32 height, const char* text)
{
    PngErrors errors;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below comes back here with a non-zero value, and the structs are
    // freed on this one path. Bytes already appended to out stay there; PictureWithText clears
    // them.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0)
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    // A picture of flat tiles on clear space packs well without the slow settings: a 500-tile
    // ship saves in a few milliseconds instead of sixty.
    png_set_compression_level(png, 2);
    // Stores each pixel as its difference from the one to its left, so a run of one colour becomes
    // zeros, which pack well.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The text is set before png_write_info so that it lands ahead of the pixels. ReadChunk stops
    // at png_read_info, which reads no further than the start of the image data, and would miss a
    // chunk written after it.
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_zTXt;
    chunk.key = const_cast<char*>(ChunkKey);
    chunk.text = const_cast<char*>(text);
    chunk.text_length = std::strlen(text);
    png_set_text(png, info, &chunk, 1);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Whether every chunk up to the end one lies within the bytes. libpng takes a chunk's
// length on trust and allocates it before reading, so a damaged length of a few bytes'
// file had it ask for hundreds of megabytes.
bool ChunksFitTheBytes(const std::vector<unsigned char>& bytes)
{
    // Skips the 8-byte PNG signature. The caller has already checked that there are at least 8
    // bytes, which the subtraction below relies on.
    std::size_t at = 8;
    while (bytes.size() - at >= 12)
    {
        // A chunk is a 4-byte length with the high byte first, a 4-byte type, the data and a
        // 4-byte checksum; the length counts the data alone, hence the 12 below. A 13-byte header
        // chunk at 8 moves at to 8 + 13 + 12 = 33.
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
        if (length > bytes.size() - at - 12)
            return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0)
            return true;
        at += length + 12;
    }
    // The bytes ran out before an end chunk, as in a file cut short.
    return false;
}

// The design's text chunk, copied into text; the problem when the bytes are no PNG the game
// will read, or hold no design.
std::string ReadChunk(const std::vector<unsigned char>& bytes, std::string& text)
{
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return "it is not a PNG picture";
    if (!ChunksFitTheBytes(bytes))
        return "the picture is damaged or too large (a part of it runs past the end of the file)";
    PngErrors errors;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    if (png == nullptr)
        return "it could not be opened";
    png_infop info = png_create_info_struct(png);
    Source source{bytes.data(), bytes.size(), 0};
    const char* found = nullptr;
    png_size_t foundLength = 0;
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0)
    {
        // The message is in this function's own buffer, not in libpng's memory, so it can still be
        // read after the structs are gone.
        png_destroy_read_struct(&png, &info, nullptr);
        return std::string("the picture is damaged or too large (") + errors.message + ")";
    }
    // Set before anything is read: a picture wider or higher than this makes png_read_info fail
    // and jump to the error path above.
    png_set_user_limits(png, MaxDesignSide, MaxDesignSide);
    png_set_chunk_malloc_max(png, MaxChunkBytes);
    png_set_chunk_cache_max(png, 64);
    png_set_read_fn(png, &source, ReadBytes);
    png_read_info(png, info);
    png_textp chunks = nullptr;
    const int count = png_get_text(png, info, &chunks, nullptr);
    for (int i = 0; i < count; ++i)
        if (std::strcmp(chunks[i].key, ChunkKey) == 0)
        {
            // No break, so if several chunks carry the key the last one counts.
            found = chunks[i].text;
            foundLength = chunks[i].text_length;
        }
    // The chunk's memory belongs to info, so the text has to be copied before the structs are
    // destroyed.
    if (found != nullptr)
        text.assign(found, foundLength);
    png_destroy_read_struct(&png, &info, nullptr);
    if (found != nullptr)
        return "";
    const bool tooLarge = std::strstr(errors.warning, "too large") != nullptr ||
                          std::strstr(errors.warning, "memory") != nullptr ||
                          std::strstr(errors.warning, "limit") != nullptr;
    return tooLarge ? std::string("its design is too large to unpack (") + errors.warning + ")" : "it holds no design";
}

// Applied both ways: DesignOf leaves such tiles of the ship out, and ParseDesign refuses a design
// that names one.
bool Designable(BuildingType type)
{
    return type != BuildingType::AsteroidTile;
}

// A name for a problem message, cut so that a huge string in a file cannot flood it. The value
// must already be known to be a string.
std::string Named(const Json& name)
{
    const std::string text = name.get<std::string>();
    return text.size() > 40 ? text.substr(0, 40) + "…" : text;
}

// The design in its text, or the problem with it.
std::string ParseDesign(const std::string& text, int radius, Design& design)
{
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("tiles") || !j["tiles"].is_array())
        return "its design is not readable";
    const Json& tiles = j["tiles"];
    if (tiles.size() > MaxDesignTiles)
        return "it holds " + std::to_string(tiles.size()) + " tiles, more than any ship can";
    for (const Json& entry : tiles)
    {
        // A tile is [x, y, type name, turret name], with an empty turret name for none. The types
        // are checked before the get calls below, which would throw on a mismatch.
        if (!entry.is_array() || entry.size() != 4 || !entry[0].is_number_integer() || !entry[1].is_number_integer() ||
            !entry[2].is_string() || !entry[3].is_string())
            return "its design is damaged";
        const BuildingType type = entry[2].get<BuildingType>();
        // The name must survive the trip to a type and back, which catches a name the conversion
        // turned into some other type.
        if (BuildingTypeName(type) != entry[2].get<std::string>() || !Designable(type))
            return "tile '" + Named(entry[2]) + "' is unknown";
        const std::string turret = entry[3].get<std::string>();
        if (!turret.empty() && FindTurretDefinition(turret) == nullptr)
            return "turret '" + Named(entry[3]) + "' is unknown";
        // Read wide and checked before the narrowing to int: 4294967297 is refused here, where a
        // cast first could have made it 1.
        const long long x = entry[0].get<long long>(), y = entry[1].get<long long>();
        if (std::llabs(x) > radius || std::llabs(y) > radius)
            return "a tile lies outside the build radius";
        // emplace leaves an existing cell alone and says so, which is how a duplicate is found. On
        // a problem the design may be half filled; ReadDesignPng then drops it.
        if (!design.tiles.emplace(Vec2i{static_cast<int>(x), static_cast<int>(y)}, PlannedTile{type, turret}).second)
            return "two tiles share a cell";
    }
    return "";
}

// Copies one sheet cell over the picture at (left, top), its cover scaled by alpha / 255.
void DrawCell(std::vector<unsigned char>& picture, int width, const std::vector<unsigned char>& sheet, int sheetWidth,
              int sheetHeight, int frame, int left, int top, int alpha)
{
    // Frames run along the rows of the sheet: frame 20 is column 3, row 1, so its corner is at
    // pixel (120, 40).
    const int sx = (frame % SheetColumns) * Cell, sy = (frame / SheetColumns) * Cell;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
        {
            // There is no check against the picture's edges: the whole cell at (left, top) must
            // lie inside it, which DesignPng ensures through the shared bounds.
            unsigned char* to = &picture[(static_cast<std::size_t>(top + y) * width + left + x) * 4];
            // Without a sheet, or past its edge, the tile is plain grey, so a design can still be
            // saved when the sheet did not load.
            if (sx + x >= sheetWidth || sy + y >= sheetHeight || sheet.empty())
            {
                to[0] = to[1] = to[2] = 120;
                to[3] = static_cast<unsigned char>(alpha);
                continue;
            }
            const unsigned char* from = &sheet[(static_cast<std::size_t>(sy + y) * sheetWidth + sx + x) * 4];
            const int a = from[3] * alpha / 255;
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<unsigned char>((from[c] * a + to[c] * (255 - a)) / 255);
            // Cover only grows: a clear sheet pixel does not punch a hole in what is already
            // drawn.
            to[3] = static_cast<unsigned char>(std::max<int>(to[3], a));
        }
}
}

// The ship's tiles go in after the plan's, so where both hold a cell the ship's own tile and
// mounted turret win.
Design DesignOf(const Ship& ship, const ShipPlan& plan)
{
    Design design;
    for (const auto& [cell, planned] : plan)
        design.tiles[cell] = planned;
    for (const auto& [cell, tile] : ship.buildings)
    {
        if (!Designable(tile.type))
            continue;
        const std::string turret =
            tile.turret != nullptr && tile.turret->definition != nullptr ? tile.turret->definition->name : "";
        design.tiles[cell] = {tile.type, turret};
    }
    return design;
}

namespace
{
// The smallest box around the tiles that also holds cell (0, 0), since the limits start at zero.
// An empty design gives one cell.
struct Bounds
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

Bounds BoundsOf(const Design& design)
{
    Bounds b;
    for (const auto& [cell, tile] : design.tiles)
    {
        b.minX = std::min(b.minX, cell.x), b.maxX = std::max(b.maxX, cell.x);
        b.minY = std::min(b.minY, cell.y), b.maxY = std::max(b.maxY, cell.y);
    }
    return b;
}
}

// Both ends count, hence the + 1: x from -2 to 3 is 6 cells, so 6 * 40 + 2 * 20 = 280 pixels. An
// empty design gives 80 by 80.
Vec2i DesignPictureSize(const Design& design)
{
    const Bounds b = BoundsOf(design);
    return {(b.maxX - b.minX + 1) * Cell + 2 * Margin, (b.maxY - b.minY + 1) * Cell + 2 * Margin};
}

std::vector<unsigned char> DesignPng(const Design& design, const std::vector<unsigned char>& sheet, int sheetWidth,
                                     int sheetHeight)
{
    const Bounds b = BoundsOf(design);
    const int minX = b.minX, maxY = b.maxY;
    const Vec2i size = DesignPictureSize(design);
    const int width = size.x, height = size.y;
    std::vector<unsigned char> picture(static_cast<std::size_t>(width) * height * 4, 0);
    // Cell y grows upwards and picture rows grow downwards, so the row is counted from maxY. With
    // minX = -2, a tile at x = 1 starts at pixel 20 + 3 * 40 = 140.
    for (const auto& [cell, tile] : design.tiles)
        DrawCell(picture, width, sheet, sheetWidth, sheetHeight, BodyFrameBase + BuildingSpriteColumn(tile.type),
                 Margin + (cell.x - minX) * Cell, Margin + (maxY - cell.y) * Cell, 255);
    return PictureWithText(picture, width, height, Json{{"tiles", PlanToJson(design.tiles)}}.dump());
}

// Expects four bytes a pixel, rows from the top without padding. An empty result means failure,
// either from bad sizes or from libpng.
std::vector<unsigned char> PictureWithText(const std::vector<unsigned char>& pixels, int width, int height,
                                           const std::string& text)
{
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4)
        return {};
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // The rows point into pixels, which must outlive the write. The const_cast is there for
    // libpng's signature; writing does not change them.
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(&pixels[static_cast<std::size_t>(y) * width * 4]);
    std::vector<unsigned char> out;
    if (!WritePng(out, rows.data(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), text.c_str()))
        out.clear();
    return out;
}

DesignRead ReadDesignPng(const std::vector<unsigned char>& bytes, int radius)
{
    std::string text;
    if (std::string problem = ReadChunk(bytes, text); !problem.empty())
        return {std::nullopt, problem};
    Design design;
    if (std::string problem = ParseDesign(text, radius, design); !problem.empty())
        return {std::nullopt, problem};
    return {std::move(design), ""};
}

DesignRead ReadDesignFile(const std::string& path, int radius)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return {std::nullopt, "it cannot be opened (" + error.message() + ")"};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > MaxDesignBytes)
        return {std::nullopt, "it is larger than any design"};
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {std::nullopt, "it cannot be read"};
    return ReadDesignPng(bytes, radius);
}

std::optional<std::string> SaveDesign(const Ship& ship, const ShipPlan& plan)
{
    const std::string folder = SavePath("Designs");
    std::error_code error;
    fs::create_directories(folder, error);
    std::string path;
    // Takes the first free number, so a gap left by a deleted design is used again: with 1 and 3
    // on disk the new one is 2. The empty path only gets the loop started.
    for (int n = 1; path.empty() || fs::exists(path, error); ++n)
        path = folder + "/Design " + std::to_string(n) + ".png";
    int width = 0, height = 0, channels = 0;
    // Asks for four channels whatever the file has, as DrawCell steps four bytes a pixel. If
    // loading fails the sheet stays empty and the tiles come out grey.
    unsigned char* pixels = stbi_load(SheetPath, &width, &height, &channels, 4);
    std::vector<unsigned char> sheet;
    if (pixels != nullptr)
        sheet.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    const std::vector<unsigned char> png = DesignPng(DesignOf(ship, plan), sheet, width, height);
    try
    {
        // Thrown so that a failed picture and a failed write share the one log line and return
        // below.
        if (png.empty())
            throw std::runtime_error("the picture could not be made");
        WriteFileDurably(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    catch (const std::exception& failure)
    {
        TraceFormat("[ERROR] The design could not be saved: {}", failure.what());
        return std::nullopt;
    }
    TraceFormat("Saved the ship's design to {}", path);
    return path;
}

std::vector<std::string> SavedDesigns()
{
    std::vector<std::string> designs;
    std::error_code error;
    // With an error code passed in, a folder that does not exist gives an empty list instead of a
    // throw.
    for (const auto& entry : fs::directory_iterator(SavePath("Designs"), error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".png")
            designs.push_back(entry.path().string());
    // Directory order is unspecified, so the paths are sorted, but as text: "Design 10.png" comes
    // before "Design 2.png".
    std::sort(designs.begin(), designs.end());
    return designs;
}

// The control room stays in the design and its picture but is left out of the plan.
ShipPlan PlanOf(const Design& design)
{
    ShipPlan plan;
    for (const auto& [cell, tile] : design.tiles)
        if (tile.type != BuildingType::ControlRoom)
            plan[cell] = tile;
    return plan;
}
