#pragma once

#include "engine/Vec2.h"

#include <optional>

// What the reference player sees of a flight in one frame.
struct FlightView
{
    Vec2f position;
    Vec2f velocity;
    float facing = 0.0f; // the ship's rotation plus its forward rotation, radians
    Vec2f endPoint;
    bool boostReady = false;
    std::optional<Vec2f> nearestEnemy; // world position, when one is in sight
};

// The keys the reference player holds in that frame, and where it points the mouse.
struct FlightKeys
{
    bool forward = false, back = false, left = false, right = false; // W S A D
    bool turnLeft = false, turnRight = false;                         // Q E
    bool boost = false;                                               // Space
    std::optional<Vec2f> aimAt;                                       // the cursor's world point
};

// The reference player's flying: thrusts so that its velocity heads for the end point at
// cruising speed, turns its nose there, boosts whenever the boost is ready, and points its
// guns at the nearest enemy.
FlightKeys DecideFlight(const FlightView& view);
