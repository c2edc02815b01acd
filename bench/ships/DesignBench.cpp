#include "game/ships/build/DesignFile.h"
#include "game/ships/turrets/TurretDefinitions.h"

#include <benchmark/benchmark.h>
#include <stb_image.h>

#include <memory>

namespace
{
constexpr int Radius = 20;

// A late-game design of 500 tiles in a 25 x 20 block, every fifth a port with a turret, and
// the shipped ship sheet to draw it with (the benchmark runs in the game folder).
Design BigDesign()
{
    if (FindTurretDefinition("Basic Turret") == nullptr)
    {
        auto basic = std::make_unique<TurretDefinition>();
        basic->name = "Basic Turret";
        turretDefinitions.push_back(std::move(basic));
    }
    Design design;
    for (int i = 0; i < 500; ++i)
    {
        const Vec2i cell{i % 25 - 12, i / 25 - 10};
        const bool port = i % 5 == 0;
        design.tiles[cell] = {cell == Vec2i{} ? BuildingType::ControlRoom
                              : port          ? BuildingType::AttachmentPort
                                              : BuildingType::ShieldingTile,
                              port && cell != Vec2i{} ? "Basic Turret" : ""};
    }
    return design;
}

struct Sheet
{
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    Sheet()
    {
        int channels = 0;
        if (unsigned char* data = stbi_load("Assets/SpriteSheet/ShipSpriteSheet.png", &width, &height, &channels, 4))
        {
            pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
            stbi_image_free(data);
        }
    }
};

// Drawing the 500 tiles and writing the PNG with its design: at most 20 ms.
void BM_DesignSave500Tiles(benchmark::State& state)
{
    const Design design = BigDesign();
    const Sheet sheet;
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignPng(design, sheet.pixels, sheet.width, sheet.height));
}
BENCHMARK(BM_DesignSave500Tiles)->Unit(benchmark::kMillisecond);

// Reading the design back out of the picture and checking every tile: at most 20 ms.
void BM_DesignLoad500Tiles(benchmark::State& state)
{
    const Sheet sheet;
    const std::vector<unsigned char> png = DesignPng(BigDesign(), sheet.pixels, sheet.width, sheet.height);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDesignPng(png, Radius));
}
BENCHMARK(BM_DesignLoad500Tiles)->Unit(benchmark::kMillisecond);
}
