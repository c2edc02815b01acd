#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "graphics/Background.h"
#include "graphics/CameraManager.h"
#include "graphics/GL.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

namespace
{
BackgroundLayer Tiled(const char* texture, float factor)
{
    BackgroundLayer layer;
    layer.image.kind = GridImage{GetTexture(texture, 1, 1, true), 2048};
    layer.doesRepeat = layer.coversScreen = layer.followsCamera = layer.doesParallax = true;
    layer.camFactor = factor;
    return layer;
}

// A flight's sky: a nebula, three star depths and fog, with 20 planets and 20 objects,
// moved and drawn once per iteration. The GPU's share (the software renderer's) is left
// out of the time: the game's CPU is what is measured.
void FlightBackgroundFrame(benchmark::State& state)
{
    SetUpTestEnvironment();
    BuildShaderPrograms(bindlessSupported);
    screenWidth = 1920;
    screenHeight = 1080;
    Camera camera;
    camera.zoomMax = 5.0f;
    camera.currentZoom = 2.0f;
    currentCamera = &camera;

    Background sky;
    BackgroundLayer nebula;
    nebula.image.kind = NebulaImage{GetTexture("Assets/Background/nebulaViolet.png", 1, 1, false), {}, false};
    nebula.doesRepeat = nebula.coversScreen = nebula.followsCamera = true;
    sky.layers = {nebula, Tiled("Assets/Background/starsFar.png", 2.37f),
                  Tiled("Assets/Background/starsMid.png", 2.31f), Tiled("Assets/Background/starsNear.png", 2.21f)};
    BackgroundLayer fog;
    fog.image.kind = FogImage{{0.13f, 0.12f, 0.26f}};
    fog.doesRepeat = fog.coversScreen = fog.followsCamera = true;
    sky.layers.push_back(fog);
    sky.numPlanets = 20;
    sky.planetMaxRange = 11000.0f;
    sky.numObjects = 20;
    sky.objectMaxRange = 9000.0f;
    Entity owner;
    sky.Load(owner);
    sky.Init(owner);

    // The first draw decodes and uploads every image.
    sky.Update(owner, 0.016f);
    sky.Draw(owner);
    glFinish();

    float travelled = 0.0f;
    for (auto _ : state)
    {
        camera.position = {travelled, travelled * 0.5f};
        travelled += 15.0f;
        sky.Update(owner, 0.016f);
        sky.Draw(owner);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["layers"] = static_cast<double>(sky.layers.size());
    currentCamera = nullptr;
}
BENCHMARK(FlightBackgroundFrame)->Unit(benchmark::kMicrosecond);
}
