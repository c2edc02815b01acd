#pragma once

#include "engine/ISystem.h"
#include "engine/Mat4.h"
#include "engine/config/ConfigTable.h"
#include "graphics/Camera.h"
#include "graphics/CameraInput.h"

#include <string>
#include <vector>

inline constexpr const char* CamerasConfigPath = "Configs/Cameras.json";

// Holds the named cameras, keeps one current and hands its projection-view matrix to
// every world program each frame.
class CameraManager : public ISystem
{
public:
    static CameraManager& Get();

    // Builds the cameras, brings "Configs/Cameras.json" in line with them (creating it from
    // the built-in settings when missing) and starts on "DefaultCam".
    void Init() override;
    // Moves, zooms and turns the current camera from the player's input and the player
    // ship, hands its matrix to every world program, then shakes it.
    void Update(float dt) override;
    // One update with the given input and frame times (u runs on while paused, d does not).
    void Step(const CameraInput& input, float u, float d);

    // Shakes the current camera; a new shake while one runs keeps the displaced position
    // as its resting point.
    void StartShake(float intensity, float duration);

    // Makes the named camera current with its settings as the file holds them now, so a
    // switch restores the configured position, zoom and rotation and ends any shake.
    void SetCamera(const std::string& name);

    // The player's camera-follow choice, for every camera from now on and over what the
    // file says of each: on, the view turns with the player ship; off, it stands upright.
    void SetTurnWithShip(bool on);

    const std::vector<Camera>& Cameras() const { return cameras; }

private:
    CameraManager() = default;

    // Right-button drag: the world point grabbed on the first held frame stays under the
    // cursor while the button is held.
    void Drag(Camera& camera, bool held);

    std::vector<Camera> cameras;
    bool dragArmed = true;
    bool turnWithShip = false;
    Vec2f grabPoint;
};

// The six cameras with their built-in settings, in list order: DefaultCam, StationCam,
// FreeCam, RewardCam, MainMenuCam, LevelSelectCam.
std::vector<Camera> BuiltInCameras();

// "Configs/Cameras.json" bound to the given cameras by name, in the file's key order. The
// cameras must stay where they are while the table is in use.
ConfigTable CamerasConfig(std::vector<Camera>& cameras);

// A camera as the file describes it: missing keys are 0, false or "", the axes unrotated,
// no shake. The name is always the file key the object sits under, so a camera can always
// be found again by the name it was loaded as.
Camera ReadCamera(const Json& j, const std::string& key);

// The camera the world is seen through; null before the camera manager starts.
extern Camera* currentCamera;

void SetCamera(const std::string& name);
void StartShake(float intensity, float duration);

// Projection x view of the current camera at the current window size and scale.
Mat4 ComputeProjView();
