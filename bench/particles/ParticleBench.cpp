#include "ecs/Entity.h"
#include "engine/Mat4.h"
#include "graphics/GL.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/WindowState.h"
#include "particles/ParticleEmitter.h"
#include "particles/ParticleManager.h"
#include "support/TestEnvironment.h"

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;

// A visible 1280 x 720 window, so drawing pays for the pixels it fills.
bool MakeWindow()
{
    if (glfwInit() == GLFW_FALSE)
        return false;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    window = glfwCreateWindow(1280, 720, "bench", nullptr, nullptr);
    if (window == nullptr)
        return false;
    glfwMakeContextCurrent(window);
    if (gladLoadGL(glfwGetProcAddress) == 0)
        return false;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BuildShaderPrograms(false);
    SetUniform(shaders.particle, "projView", Mat4::Orthographic(-640, 640, -360, 360, -1, 1));
    SetUniform(shaders.particle, "windowDim", 1.0f);
    ParticleManager::Get().Init();
    return true;
}

// A screen-filling sparkle of small, short-lived particles.
Entity Sparkler(float rate, float lifeTime)
{
    Entity entity;
    entity.AddComponent(Transform{});
    ParticleEmitter emitter;
    emitter.spawnRate = rate;
    emitter.lifeTime = lifeTime;
    emitter.rangeBox = {600.0f, 330.0f};
    emitter.velocity = {0.0f, 40.0f};
    emitter.angularVariation = 3.14f;
    emitter.sizeBegin = 8.0f;
    emitter.sizeEnd = 2.0f;
    emitter.colorBegin = {1.0f, 0.8f, 0.4f, 1.0f};
    emitter.colorEnd = {1.0f, 0.2f, 0.1f, 0.0f};
    emitter.alwaysEmit = true;
    entity.AddComponent(emitter);
    return entity;
}

// The game's side of one frame of a 100,000-per-second emitter: turning the ring,
// emitting the frame's 1,667 particles, and compacting and uploading the current buffer.
// The draw calls are left out: on a software renderer they would count the GPU's work.
void SpawnHundredThousandPerSecond(benchmark::State& state)
{
    ClearParticles();
    Entity sparkler = Sparkler(100000.0f, 1.0f);
    ParticleManager& manager = ParticleManager::Get();
    for (auto _ : state)
    {
        manager.Update(FrameTime);
        sparkler.Update(FrameTime);
        ParticleBuffer& current = const_cast<ParticleBucket&>(manager.Buckets().at(-1.0f)).Current();
        current.RemoveExpired(particleTime);
        current.gpu.Upload(current.instances.data(), current.instances.size());
    }
    glFinish();
    state.counters["live"] = static_cast<double>(manager.Buckets().at(-1.0f).ParticleCount());
}
BENCHMARK(SpawnHundredThousandPerSecond)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A whole frame with 200,000 live particles on screen, finished on the GPU: one draw call
// per buffer of the ring.
void DrawTwoHundredThousand(benchmark::State& state)
{
    ClearParticles();
    Entity sparkler = Sparkler(200000.0f / 1000.0f, 1000.0f);
    sparkler.GetComponent<ParticleEmitter>()->spawnRate = 200000.0f;
    sparkler.Update(1.0f); // 200,000 particles that outlive the benchmark
    sparkler.GetComponent<ParticleEmitter>()->isEnabled = false;
    ParticleManager& manager = ParticleManager::Get();
    for (int frame = 0; frame < 200; ++frame) // let the ring spread them over its buffers
    {
        manager.Update(0.0f);
        manager.DrawBucket(-1.0f);
    }
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        manager.Update(0.0f);
        manager.DrawBucket(-1.0f);
        glFinish();
    }
    const ParticleBucket& bucket = manager.Buckets().at(-1.0f);
    state.counters["live"] = static_cast<double>(bucket.ParticleCount());
    state.counters["drawCalls"] = static_cast<double>(bucket.buffers.size());
}
BENCHMARK(DrawTwoHundredThousand)->Unit(benchmark::kMillisecond)->UseRealTime();
}

int main(int argc, char** argv)
{
    SetUpTestEnvironment();
    if (!MakeWindow())
    {
        std::fprintf(stderr, "bench_particles needs a display with OpenGL 3.3\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ClearParticles();
    glfwTerminate();
    window = nullptr;
    return 0;
}
