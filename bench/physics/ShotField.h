#pragma once

// The projectile benchmarks spread their shots over a field that grows with their number,
// so the density of shots, and with it the share of pairs that touch, stays put as n grows.
constexpr float FieldPerShot = 20000.0f; // square units of field per shot
