/*
 * Moves, zooms, turns and shakes one camera by changing its fields in place. Rotation is stored as
 * an angle, and UpdateAxes derives from it the screen axes that PanWithKeys reads, so it has to
 * run after a turn. FollowShip also carries a smoothed rate from call to call in a global.
 */
#include "graphics/CameraMotion.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>

float cameraFollowRate = 1.0f;

void FollowShip(Camera& camera, Vec2f shipPosition, Vec2f shipVelocity, bool shipThrusting, float d)
{
    const float target = shipThrusting ? shipVelocity.Length() / 100.0f : 5.0f;
    // From rate 1, coasting with d = 0.02 gives 5 * 0.02 + 0.98 * 1 = 1.08, and the camera then
    // closes about 2% of the gap this frame.
    cameraFollowRate = target * d + (1.0f - d) * cameraFollowRate;
    // One bad velocity must not poison the rate for the rest of the run.
    if (!std::isfinite(cameraFollowRate))
        cameraFollowRate = 1.0f;
    // Past 1 the camera would swing beyond the ship (long frames, a fast ship) and
    // oscillate or run away; at normal frame rates f stays far below 1.
    const float f = std::clamp(cameraFollowRate * d, 0.0f, 1.0f);
    camera.position = shipPosition * f + camera.position * (1.0f - f);
}

void PanWithKeys(Camera& camera, Vec2f pan, float u)
{
    // Scaling by zoom keeps the apparent speed on screen equal at every zoom: base speed 500 at
    // zoom 2 is 1000 units per second.
    camera.currentSpeed = camera.currentZoom * camera.baseSpeed;
    const float step = camera.currentSpeed * u;
    camera.position.x += (pan.x * camera.right[0] + pan.y * camera.up[0]) * step;
    camera.position.y += (pan.x * camera.right[1] + pan.y * camera.up[1]) * step;
}

void ClampNearShip(Camera& camera, int width, int height)
{
    const float halfWidth = static_cast<float>(width / 2);
    const float halfHeight = static_cast<float>(height / 2);
    camera.position.x = std::clamp(camera.position.x, -halfWidth, halfWidth);
    camera.position.y = std::clamp(camera.position.y, -halfHeight, halfHeight);
}

void ZoomWithInput(Camera& camera, float zoomKeys, float wheel, bool modalPopupOpen, float u)
{
    camera.currentZoom += zoomKeys * u * camera.zoomSpeed;
    if (modalPopupOpen)
        return;
    const float zoomed = camera.currentZoom - wheel * camera.scrollWheelModifier;
    // The upper limit is applied last, so zoomMax wins if the limits are reversed, a case
    // std::clamp leaves undefined.
    camera.currentZoom = std::min(camera.zoomMax, std::max(camera.zoomMin, zoomed));
}

void TurnWithShip(Camera& camera, float shipRotation, float u)
{
    const float k = shipRotation != camera.currentRotation ? 1.0f : 0.0f;
    // A positive angle turns the axes counter-clockwise in UpdateAxes but a mesh clockwise in
    // WorldMatrix, hence the negated target. With the ship at 0.5, the camera at 0 and u = 0.02,
    // the result is -0.01.
    camera.currentRotation = camera.currentRotation * (1.0f - k * u) + (-shipRotation) * (k * u);
}

void TurnWithKeys(Camera& camera, float turnKeys, float u)
{
    camera.currentRotation += turnKeys * u * camera.rotationSpeed;
}

void UpdateAxes(Camera& camera)
{
    const float c = std::cos(camera.currentRotation);
    const float s = std::sin(camera.currentRotation);
    // Starts from the unrotated axes each time, so rounding errors do not build up. At a quarter
    // turn, right becomes (0, 1) and up becomes (-1, 0).
    const auto turn = [c, s](const float(&from)[3], float(&to)[3])
    {
        const float x = c * from[0] - s * from[1];
        const float y = s * from[0] + c * from[1];
        const float length = std::sqrt(x * x + y * y + from[2] * from[2]);
        to[0] = x / length;
        to[1] = y / length;
        to[2] = from[2] / length;
    };
    turn(camera.right0, camera.right);
    turn(camera.up0, camera.up);
}

void StartShake(Camera& camera, float intensity, float duration)
{
    camera.shakeSavedPosition = camera.position;
    camera.shakeSavedLock = camera.lockedOnPlayerShip;
    camera.shakeIntensity = intensity;
    camera.shakeTimeLeft = duration;
    camera.shaking = true;
}

void StepShake(Camera& camera, float d, bool gamePaused)
{
    if (!camera.shaking || gamePaused)
        return;
    camera.shakeTimeLeft -= d;
    // Each jitter adds to the last, so the position wanders and only the saved one can undo it. A
    // duration of 0.05 with d = 0.02 ends on the third step.
    camera.position.x += RandomFloat(-1.0f, 1.0f) * camera.shakeIntensity;
    camera.position.y += RandomFloat(-1.0f, 1.0f) * camera.shakeIntensity;
    if (camera.shakeTimeLeft > 0.0f)
        return;
    camera.position = camera.shakeSavedPosition;
    camera.lockedOnPlayerShip = camera.shakeSavedLock;
    camera.shakeIntensity = 0.0f;
    camera.shaking = false;
}
