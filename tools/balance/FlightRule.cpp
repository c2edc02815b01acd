#include "tools/balance/FlightRule.h"

#include <cmath>
#include <numbers>

namespace
{
// The speed the player steers toward, units a second: faster than any ship's top speed, so
// the throttle stays open and the steering only takes out the drift.
constexpr float CruiseSpeed = 5000.0f;
// How far off the wanted heading a key is pressed, as the cosine-free share of a unit vector.
constexpr float KeyThreshold = 0.25f;
constexpr float TurnThreshold = 0.15f; // radians

float WrapAngle(float a)
{
    constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    a = std::fmod(a + std::numbers::pi_v<float>, Tau);
    if (a < 0.0f)
        a += Tau;
    return a - std::numbers::pi_v<float>;
}
}

FlightKeys DecideFlight(const FlightView& view)
{
    FlightKeys keys;
    const Vec2f toEnd = view.endPoint - view.position;
    const float distance = toEnd.Length();
    if (distance <= 0.0f)
        return keys;
    const Vec2f wanted = toEnd / distance * CruiseSpeed - view.velocity;
    const float length = wanted.Length();
    if (length > 0.0f)
    {
        // The ship's own frame: (0, 1) is its facing (sin, cos), (1, 0) its right hand.
        const Vec2f g = wanted / length;
        const float s = std::sin(view.facing), c = std::cos(view.facing);
        const float ahead = g.x * s + g.y * c;
        const float side = g.x * c - g.y * s;
        keys.forward = ahead > KeyThreshold;
        keys.back = ahead < -KeyThreshold;
        keys.right = side > KeyThreshold;
        keys.left = side < -KeyThreshold;
    }
    // The nose toward the end point: a turn to the right raises the facing angle.
    const float error = WrapAngle(std::atan2(toEnd.x, toEnd.y) - view.facing);
    keys.turnRight = error > TurnThreshold;
    keys.turnLeft = error < -TurnThreshold;
    keys.boost = view.boostReady;
    keys.aimAt = view.nearestEnemy ? view.nearestEnemy : std::optional<Vec2f>(view.endPoint);
    return keys;
}
