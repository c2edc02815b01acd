/*
 * Draws floats and integers from one shared engine, so each draw advances the same sequence.
 */
#include "engine/Random.h"

namespace
{
std::mt19937 engine{std::random_device{}()};
}

std::mt19937& RandomEngine()
{
    return engine;
}

float RandomFloat(float lo, float hi)
{
    // The 24 bits kept fit a float exactly, so unit stays below 1.
    const float unit = static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f);
    return lo + (hi - lo) * unit;
}

int RandomInt(int lo, int hi)
{
    // Requires lo <= hi.
    return std::uniform_int_distribution<int>(lo, hi)(engine);
}
