#pragma once

#include "engine/Vec2.h"
#include "graphics/Camera.h"
#include "graphics/CameraInput.h"

// The steps that move, zoom, turn and shake a camera each frame. u is the frame time that
// runs on while paused (player controls), d the paused-aware one (following, shaking).

// How stiffly a locked camera follows the player ship, per second. It persists across
// frames and cameras and drifts toward the ship's speed / 100 while it thrusts, toward
// 5 while it coasts.
extern float cameraFollowRate;

void FollowShip(Camera& camera, Vec2f shipPosition, Vec2f shipVelocity, bool shipThrusting, float d);
void PanWithKeys(Camera& camera, Vec2f pan, float u);
// Keeps the view over the station: within half a window of the origin.
void ClampNearShip(Camera& camera, int width, int height);
// Keys move the zoom freely; the wheel and the zoom limits apply only without a modal
// popup, which has the wheel to itself.
void ZoomWithInput(Camera& camera, float zoomKeys, float wheel, bool modalPopupOpen, float u);
// Eases the view toward keeping the ship pointing up the screen.
void TurnWithShip(Camera& camera, float shipRotation, float u);
void TurnWithKeys(Camera& camera, float turnKeys, float u);
// The screen axes in world space for the camera's rotation.
void UpdateAxes(Camera& camera);

void StartShake(Camera& camera, float intensity, float duration);
// Jitters the position while the shake lasts; at its end the camera is back exactly where
// it was when the shake started, with its follow lock as it was.
void StepShake(Camera& camera, float d, bool gamePaused);
