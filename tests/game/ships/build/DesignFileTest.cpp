/*
 * Writes a small ship design into a PNG, reads it back, and feeds the reader files whose text,
 * picture size or chunk length is wrong. A read yields either a design or a sentence saying what
 * is the matter. Faulty files are made by wrapping chosen text in a tiny picture or by patching
 * bytes of a valid PNG. The turret list is global and is filled before each test, as designs name
 * turrets from it.
 */
#include "game/ships/build/DesignFile.h"

#include "ecs/Entity.h"
#include "game/scenes/DesignsWindow.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildState.h"
#include "game/ships/turrets/TurretDefinition.h"
#include "game/ships/turrets/TurretDefinitions.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int Radius = 6;

class DesignFile : public testing::Test
{
protected:
    void SetUp() override
    {
        auto gun = std::make_unique<TurretDefinition>();
        gun->name = "Basic Turret";
        turretDefinitions.push_back(std::move(gun));
    }
    void TearDown() override { turretDefinitions.clear(); }

    // Holds what a round trip could lose: a negative coordinate, a turret name, and a tile at (0,
    // -2) that touches no other.
    static Design Sample()
    {
        Design design;
        design.tiles[{0, 0}] = {BuildingType::ControlRoom, ""};
        design.tiles[{1, 0}] = {BuildingType::CargoTile, ""};
        design.tiles[{-1, 0}] = {BuildingType::AttachmentPort, "Basic Turret"};
        design.tiles[{0, -2}] = {BuildingType::BoostTile, ""};
        return design;
    }

    // A 2 × 2 picture carrying the text as its design.
    static std::vector<unsigned char> WithText(const std::string& text)
    {
        // 16 bytes are 2 × 2 pixels of 4 bytes each.
        return PictureWithText(std::vector<unsigned char>(16, 255), 2, 2, text);
    }
};

// A PNG's IHDR (right after the 8-byte signature) says the picture is this large; its CRC is
// made again, so only the size is wrong.
std::vector<unsigned char> Claiming(std::vector<unsigned char> png, std::uint32_t width, std::uint32_t height)
{
    // PNG stores the highest byte first: 100000 is 0x000186A0 and goes in as 00 01 86 A0.
    const auto put = [&](std::size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    // The CRC covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, so it must be
    // made after both sizes are in.
    put(29, static_cast<std::uint32_t>(crc32(0, &png[12], 17)));
    return png;
}

// The chunk after the IHDR says it is this long: the reader must not take it at its word.
std::vector<unsigned char> ClaimingChunk(std::vector<unsigned char> png, std::uint32_t length)
{
    // The signature's 8 bytes and the IHDR's 25 (length 4, type 4, data 13, CRC 4) put the next
    // chunk's length at 33. A CRC does not cover the length, so none is remade.
    for (int i = 0; i < 4; ++i)
        png[33 + i] = static_cast<unsigned char>(length >> (24 - 8 * i));
    return png;
}
}

TEST_F(DesignFile, ADesignComesBackFromItsPictureAsItWasWritten)
{
    const Design design = Sample();
    const std::vector<unsigned char> png = DesignPng(design, {}, 0, 0);
    ASSERT_FALSE(png.empty());
    const DesignRead read = ReadDesignPng(png, Radius);
    ASSERT_TRUE(read.design) << read.problem;
    EXPECT_EQ(PlanToJson(read.design->tiles), PlanToJson(design.tiles));
    // Written again, the design gives the same bytes.
    EXPECT_EQ(DesignPng(*read.design, {}, 0, 0), png);
    EXPECT_EQ(PlanOf(*read.design).count({0, 0}), 0u) << "the control room is the ship's, not the plan's";
    EXPECT_EQ(PlanOf(*read.design).size(), 3u);
}

// Whatever a design file holds, it is read or refused with one sentence, and never trusted.
TEST_F(DesignFile, ADamagedOrHostileFileIsRefusedWithItsReason)
{
    // Every entry names the same cell, yet the expected reason is the count, so the count has to
    // be judged before shared cells.
    std::string huge = R"({"tiles": [)";
    for (int i = 0; i < 100000; ++i)
        huge += std::string(i == 0 ? "" : ",") + R"([0, 0, "CargoTile", ""])";
    huge += "]}";
    const std::vector<unsigned char> valid = DesignPng(Sample(), {}, 0, 0);
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* problem;
    };
    // Cell 7 is one past the radius of 6, and 99999999999 does not fit 32 bits but must get the
    // same reason. The stream cut at 40 bytes keeps the signature, the whole IHDR and 7 bytes of
    // the next chunk.
    const std::vector<Case> cases = {
        {"not a picture", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "it is not a PNG picture"},
        {"a picture without a design", PictureWithText(std::vector<unsigned char>(16, 0), 2, 2, ""),
         "its design is not readable"},
        {"a chunk that is not JSON", WithText("{tiles: nope"), "its design is not readable"},
        {"an unknown tile", WithText(R"({"tiles": [[1, 0, "Nonsense", ""]]})"), "tile 'Nonsense' is unknown"},
        {"an unknown turret", WithText(R"({"tiles": [[1, 0, "AttachmentPort", "Death Ray"]]})"),
         "turret 'Death Ray' is unknown"},
        {"a cell outside the radius", WithText(R"({"tiles": [[7, 0, "CargoTile", ""]]})"),
         "a tile lies outside the build radius"},
        {"a number too large for a cell", WithText(R"({"tiles": [[99999999999, 0, "CargoTile", ""]]})"),
         "a tile lies outside the build radius"},
        {"two tiles in one cell", WithText(R"({"tiles": [[1, 0, "CargoTile", ""], [1, 0, "BoostTile", ""]]})"),
         "two tiles share a cell"},
        {"100,000 tiles", WithText(huge), "it holds 100000 tiles, more than any ship can"},
        {"a picture claiming 100,000 pixels a side", Claiming(valid, 100000, 100000),
         "the picture is damaged or too large"},
        {"a stream cut short", std::vector<unsigned char>(valid.begin(), valid.begin() + 40),
         "the picture is damaged or too large"},
        {"a chunk claiming a gigabyte in a small file", ClaimingChunk(valid, 1u << 30),
         "the picture is damaged or too large"},
    };
    for (const Case& c : cases)
    {
        const DesignRead read = ReadDesignPng(c.bytes, Radius);
        EXPECT_FALSE(read.design) << c.what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the problem begins with the expected words; what follows them is free.
        EXPECT_EQ(read.problem.rfind(c.problem, 0), 0u) << c.what << ": " << read.problem;
    }
}

// A few bytes' file may not make the reader ask for what its damaged lengths claim.
TEST_F(DesignFile, ADamagedLengthDoesNotMakeTheReaderTakeTheMemoryItClaims)
{
    // The peak does not fall when memory is freed, so a buffer that raised it during a read still
    // shows afterwards. Linux gives it in kilobytes.
    const auto peakKilobytes = []
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const std::vector<unsigned char> valid = DesignPng(Sample(), {}, 0, 0);
    // Taken after the valid picture is made, so that making it is not counted.
    const long before = peakKilobytes();
    for (const std::uint32_t length : {1u << 28, 1u << 30, 0x7FFFFFFFu})
        EXPECT_FALSE(ReadDesignPng(ClaimingChunk(valid, length), Radius).design) << length;
    // The limit is 64 MiB, a quarter of the smallest claim (1 << 28 bytes, 256 MiB), so filling a
    // buffer of a claimed size would pass it.
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
}

// A picture with no design chunk at all, such as the game's own icon.
TEST_F(DesignFile, APictureOfSomethingElseHoldsNoDesignAndChangesNothing)
{
    const std::string icon = TestEnv().gameFolder + "/Assets/Icon/App/quillane_16.png";
    const DesignRead read = ReadDesignFile(icon, Radius);
    EXPECT_FALSE(read.design);
    // A missing design has its own reason, unlike an empty design text, which is "not readable".
    EXPECT_EQ(read.problem, "it holds no design");
    buildState.plan = {{{1, 1}, {BuildingType::CargoTile, ""}}};
    UseDesign(icon);
    EXPECT_EQ(buildState.plan.size(), 1u) << "a refused design leaves the plan as it was";
}
