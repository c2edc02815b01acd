#pragma once

#include <random>

// The one generator behind all gameplay, particle, post-processing and shake randomness,
// seeded once from the system's random device.
std::mt19937& RandomEngine();

// Uniform in [lo, hi), built from the top 24 bits of one draw.
float RandomFloat(float lo, float hi);
// Uniform in [lo, hi], both ends included.
int RandomInt(int lo, int hi);
