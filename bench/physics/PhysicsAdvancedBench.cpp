#include "ecs/Entity.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// One frame's physics for a field of drifting, spinning ships: every body's own
// PhysicsAdvanced step, reached the way the update walk reaches it.
void PhysicsAdvancedStep(benchmark::State& state)
{
    std::vector<Entity> bodies(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < bodies.size(); ++i)
    {
        Transform transform;
        transform.position = {static_cast<float>(i), 0.0f};
        bodies[i].AddComponent(transform);
        PhysicsAdvanced physics;
        physics.velocity = {10.0f, -5.0f};
        physics.acceleration = {1.0f, 2.0f};
        physics.rotationalVelocity = 0.5f;
        bodies[i].AddComponent(physics);
    }
    for (auto _ : state)
    {
        for (Entity& body : bodies)
            body.Update(0.016f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PhysicsAdvancedStep)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
