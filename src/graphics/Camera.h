#pragma once

#include "engine/Vec2.h"

#include <string>

// One named view of the world. The point at the centre of the screen, the zoom in world
// units per window pixel, and what the player may do with it.
struct Camera
{
    std::string name;
    Vec2f position;
    float baseSpeed = 0.0f;
    float currentZoom = 1.0f;
    float zoomMax = 1.0f;
    float zoomMin = 1.0f;
    float scrollWheelModifier = 0.0f;
    float zoomSpeed = 0.0f;
    float rotationSpeed = 0.0f;   // radians per second
    float currentRotation = 0.0f; // radians
    float currentSpeed = 0.0f;
    bool rotateWithShip = false;
    bool playerCanMove = false;
    bool playerCanRotate = false;
    bool playerCanZoom = false;
    bool lockedOnPlayerShip = false;
    bool playerCanDrag = false;
    bool boundNearShip = false;

    // Screen axes in world space.
    float right[3] = {1.0f, 0.0f, 0.0f};
    float up[3] = {0.0f, 1.0f, 0.0f};
};
