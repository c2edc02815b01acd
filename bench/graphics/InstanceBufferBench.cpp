/*
 * Times the CPU side of a sprite batch: filling a vector of instance records and handing it to an
 * InstanceBuffer, with no draw call. Main makes the GL context first, since the benchmark body
 * uses GL, and exits with 1 if that fails.
 */
#include "HiddenContext.h"
#include "graphics/GL.h"
#include "graphics/InstanceBuffer.h"
#include "graphics/Mesh.h"
#include "graphics/SpriteInstance.h"

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// One frame's worth of ship tiles: the records are rebuilt into a kept buffer and
// uploaded with one sub-buffer update.
void BuildAndUploadSpriteBatch(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    InstanceBuffer buffer(*GetSpriteQuad(), sizeof(SpriteInstance), DescribeSpriteInstanceAttributes);
    std::vector<SpriteInstance> instances;
    // Clearing a vector keeps its capacity, so the timed loop never reallocates.
    instances.reserve(count);
    float phase = 0.0f;
    for (auto _ : state)
    {
        instances.clear();
        for (std::size_t i = 0; i < count; ++i)
        {
            // Records form rows of 100: i = 250 lands at x = 50 plus the phase, y = 2, with 2 as
            // its last field.
            const float x = static_cast<float>(i % 100);
            const float y = static_cast<float>(i / 100);
            instances.push_back({{x + phase, y}, 1.0f, phase, static_cast<std::int32_t>(i % 8)});
        }
        buffer.Upload(instances.data(), instances.size());
        phase += 0.001f;
        benchmark::DoNotOptimize(instances.data());
    }
    // Waits for pending GL work after the timed loop has ended.
    glFinish();
    state.counters["capacity"] = static_cast<double>(buffer.Capacity());
}
BENCHMARK(BuildAndUploadSpriteBatch)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    if (!MakeContext())
    {
        std::fprintf(stderr, "bench_graphics needs a display with OpenGL 3.3\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    glfwTerminate();
    return 0;
}
