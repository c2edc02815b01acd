#pragma once

#include "engine/Json.h"
#include "engine/Vec2.h"

#include <string>

// One named view of the world. The point at the centre of the screen, the zoom in world
// units per window pixel, and what the player may do with it. A freshly made camera is all
// zeros (zoom 0 included): that is what keys missing from "Configs/Cameras.json" read as.
struct Camera
{
    std::string name;
    Vec2f position;
    float baseSpeed = 0.0f;
    float currentZoom = 0.0f;
    float zoomMax = 0.0f;
    float zoomMin = 0.0f;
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

    // Screen axes in world space, and the same axes before any rotation.
    float right[3] = {1.0f, 0.0f, 0.0f};
    float up[3] = {0.0f, 1.0f, 0.0f};
    float right0[3] = {1.0f, 0.0f, 0.0f};
    float up0[3] = {0.0f, 1.0f, 0.0f};

    bool shaking = false;
    float shakeIntensity = 0.0f;
    float shakeTimeLeft = 0.0f; // seconds
    Vec2f shakeSavedPosition;
    bool shakeSavedLock = false;
};

// Only the configured fields travel; the axes and the shake are runtime state. Angles are
// degrees in the file. Reading keeps the field's value for a missing key.
void to_json(Json& j, const Camera& camera);
void from_json(const Json& j, Camera& camera);
