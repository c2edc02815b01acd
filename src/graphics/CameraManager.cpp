/*
 * Owns the camera list and drives whichever camera currentCamera points at. Init builds the list,
 * loads the config over it and selects the first camera; SetCamera reads a camera's settings from
 * the file again and moves the pointer. Each frame Update gathers input and Step moves, zooms and
 * turns the camera, then sends the resulting matrix to the shader programs. The pointer and the
 * config table both refer to elements inside the vector, so the list must not grow or be replaced
 * while they are in use.
 */
#include "graphics/CameraManager.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "ecs/serialization/JsonFiles.h"
#include "engine/FrameState.h"
#include "engine/Trace.h"
#include "engine/input/InputSystem.h"
#include "graphics/CameraMotion.h"
#include "graphics/GL.h"
#include "graphics/GlContext.h"
#include "graphics/ScreenSpace.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/WindowState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

Camera* currentCamera = nullptr;

namespace
{
// The file lists the cameras in a different order from the list.
constexpr std::array<const char*, 6> FileOrder = {"DefaultCam", "FreeCam",     "StationCam",
                                                  "RewardCam",  "MainMenuCam", "LevelSelectCam"};

// Zoom starts at 1 because the view's width and height are multiplied by it in ComputeProjView;
// the struct's default of 0 would give a view with no extent.
Camera BaseCamera(const char* name)
{
    Camera camera;
    camera.name = name;
    camera.currentZoom = 1.0f;
    return camera;
}

// The settings shared by the three cameras the player steers.
Camera PlayerCamera(const char* name, float zoomSpeed)
{
    Camera camera = BaseCamera(name);
    camera.baseSpeed = 500.0f;
    camera.zoomMax = 5.0f;
    camera.zoomMin = 0.1f;
    camera.scrollWheelModifier = 100.0f;
    camera.zoomSpeed = zoomSpeed;
    camera.playerCanZoom = true;
    return camera;
}
}

std::vector<Camera> BuiltInCameras()
{
    Camera defaultCam = PlayerCamera("DefaultCam", 5.0f);
    defaultCam.lockedOnPlayerShip = true;

    Camera stationCam = PlayerCamera("StationCam", 5.0f);
    stationCam.playerCanDrag = true;
    stationCam.boundNearShip = true;

    Camera freeCam = PlayerCamera("FreeCam", 10.0f);
    freeCam.playerCanMove = true;
    freeCam.playerCanDrag = true;
    freeCam.boundNearShip = true;

    // This camera and the two below leave every player flag off, so Step neither pans, drags nor
    // zooms them.
    Camera rewardCam = BaseCamera("RewardCam");
    rewardCam.zoomMax = 5.0f;

    Camera mainMenuCam = BaseCamera("MainMenuCam");
    mainMenuCam.currentZoom = 5.0f;
    mainMenuCam.zoomMax = 5.0f;

    Camera levelSelectCam = BaseCamera("LevelSelectCam");
    levelSelectCam.currentZoom = 3.0f;
    levelSelectCam.zoomMax = 5.0f;

    return {defaultCam, stationCam, freeCam, rewardCam, mainMenuCam, levelSelectCam};
}

Camera ReadCamera(const Json& j, const std::string& key)
{
    // Starting from a fresh camera makes missing keys read as defaults and also clears the shake
    // and the axes, which are not in the JSON.
    Camera camera;
    from_json(j, camera);
    camera.name = key;
    return camera;
}

ConfigTable CamerasConfig(std::vector<Camera>& cameras)
{
    ConfigTable table{CamerasConfigPath, {}};
    for (const char* key : FileOrder)
    {
        const auto it = std::find_if(cameras.begin(), cameras.end(), [key](const Camera& c) { return c.name == key; });
        if (it == cameras.end())
            continue;
        // The lambdas capture the vector element itself through this reference, so they stay valid
        // after the loop but not after the vector reallocates.
        Camera& camera = *it;
        table.entries.push_back(
            {key, [&camera, key](const Json& j) { camera = ReadCamera(j, key); }, [&camera] { return Json(camera); }});
    }
    return table;
}

CameraManager& CameraManager::Get()
{
    static CameraManager instance;
    return instance;
}

void CameraManager::Init()
{
    // Cleared first, because replacing the list can leave the old pointer dangling.
    currentCamera = nullptr;
    cameras = BuiltInCameras();
    const ConfigTable table = CamerasConfig(cameras);
    if (!FileExists(table.path))
    {
        TraceFormat("Initializing {}", table.path);
        Json defaults = Json::object();
        for (const ConfigEntry& entry : table.entries)
            defaults[entry.key] = entry.write();
        // A failed write is only traced, so start-up goes on with the built-in cameras.
        try
        {
            WriteJsonFile(table.path, defaults, false);
        }
        catch (const std::exception& failure)
        {
            TraceFormat("[Error] {} could not be written, the cameras keep their defaults: {}", table.path,
                        failure.what());
        }
    }
    LoadConfig(table);
    SetCamera("DefaultCam");
}

void CameraManager::SetCamera(const std::string& name)
{
    const auto it = std::find_if(cameras.begin(), cameras.end(), [&](const Camera& c) { return c.name == name; });
    if (it == cameras.end())
    {
        TraceFormat("Camera Error: Camera {} has not been found.\n", name);
        // An unknown name leaves the current camera as it was.
        return;
    }
    // A file deleted or trimmed while the game runs would otherwise lose the camera for
    // good; it falls back to the settings loaded at start-up instead.
    Json settings;
    if (FileExists(CamerasConfigPath))
        try
        {
            const Json file = ReadJsonFile(CamerasConfigPath);
            if (const auto entry = file.find(name); file.is_object() && entry != file.end())
                settings = *entry;
        }
        catch (const Json::exception& error)
        {
            TraceFormat("[Error] {} could not be read ({})", CamerasConfigPath, error.what());
        }
    // Null covers a missing file, one that failed to parse, an absent entry and an entry that is
    // literally null.
    if (settings.is_null())
    {
        TraceFormat("[Error] Camera {} is missing from {}, keeping its loaded settings", name, CamerasConfigPath);
        // Going through JSON here sends the fallback down the same path as file settings, so shake
        // and axes are reset either way.
        settings = *it;
    }
    // ReadCamera finishes before the assignment starts, so when it throws the camera is untouched
    // and still becomes current below.
    try
    {
        *it = ReadCamera(settings, name);
    }
    catch (const Json::exception& error)
    {
        TraceFormat("[Error] Camera {} in {} could not be read ({}); keeping its loaded settings", name,
                    CamerasConfigPath, error.what());
    }
    // The player's choice is applied after the read, since the file's own rotateWithShip has just
    // overwritten it.
    it->rotateWithShip = turnWithShip;
    currentCamera = &*it;
}

void CameraManager::SetTurnWithShip(bool on)
{
    turnWithShip = on;
    for (Camera& camera : cameras)
    {
        camera.rotateWithShip = on;
        // Nothing else would turn the view back once following stops; the axes catch up at the
        // next UpdateAxes.
        if (!on)
            camera.currentRotation = 0.0f;
    }
}

void SetCamera(const std::string& name)
{
    CameraManager::Get().SetCamera(name);
}

void CameraManager::Update(float)
{
    if (currentCamera == nullptr)
        return;
    Step(ReadCameraInput(InputSystem::Get().Frame()), unpausedDeltaTime, deltaTime);
}

void CameraManager::Step(const CameraInput& input, float u, float d)
{
    // The caller must make sure a camera is current; Update does so before calling.
    Camera& c = *currentCamera;
    Entity* ship = EntityManager::Get().GetPlayerShip();
    const Transform* shipTransform = ship != nullptr ? ship->GetComponent<Transform>() : nullptr;
    const PhysicsAdvanced* shipPhysics = ship != nullptr ? ship->GetComponent<PhysicsAdvanced>() : nullptr;

    // A NaN or infinite position would carry through every later sum, so it restarts at the origin
    // and following, panning and dragging are skipped for this frame.
    if (!std::isfinite(c.position.x) || !std::isfinite(c.position.y))
        c.position = {};
    else if (c.lockedOnPlayerShip)
    {
        if (shipTransform != nullptr && shipPhysics != nullptr)
            FollowShip(c, shipTransform->position, shipPhysics->velocity, shipPhysics->acceleration != Vec2f{}, d);
    }
    else
    {
        if (c.playerCanMove)
            PanWithKeys(c, input.pan, u);
        if (c.playerCanDrag)
            Drag(c, input.dragHeld);
    }
    // Clamping comes after all movement, so neither keys nor drag can leave the view out of bounds
    // when the matrix is built.
    if (ship != nullptr && c.boundNearShip)
        ClampNearShip(c, screenWidth, screenHeight);

    if (c.playerCanZoom && input.mouseInWindow)
        ZoomWithInput(c, input.zoomKeys, input.wheel, InputSystem::Get().modalPopupOpen, u);

    if (c.rotateWithShip && shipTransform != nullptr)
        TurnWithShip(c, shipTransform->rotation, u);
    if (c.playerCanRotate)
        TurnWithKeys(c, input.turnKeys, u);
    // The matrix below takes its up vector from these axes, so they have to be refreshed after any
    // turning and before ComputeProjView.
    UpdateAxes(c);

    const Mat4 projView = ComputeProjView();
    // A uniform belongs to a single program, so each one needs its own copy of the matrix.
    for (unsigned program : {shaders.color, shaders.texture, shaders.particle, shaders.instancedTexture,
                             shaders.projectile, shaders.clouds, shaders.poison, shaders.sparseBlocks})
        SetUniform(program, "projView", projView);
    if (GlReady())
        glUseProgram(0);

    // Shaking after the upload means a displacement first shows in the next frame's matrix.
    StepShake(c, d, paused);
}

void CameraManager::Drag(Camera& camera, bool held)
{
    if (!held)
    {
        // Releasing the button arms the next press to record a new grab point.
        dragArmed = true;
        return;
    }
    if (dragArmed)
    {
        grabPoint = ScreenToWorld();
        dragArmed = false;
        return;
    }
    // Moves the camera by the gap between the grabbed point and the one now under the cursor. With
    // a grab at (100, 50) and the cursor now over (90, 50), the camera moves by (10, 0), which
    // brings (100, 50) back under the cursor.
    camera.position += grabPoint - ScreenToWorld();
}

void CameraManager::StartShake(float intensity, float duration)
{
    // Without the leading :: the member of the same name would hide the free function and the call
    // would not compile.
    if (currentCamera != nullptr)
        ::StartShake(*currentCamera, intensity, duration);
}

Mat4 ComputeProjView()
{
    if (currentCamera == nullptr)
        return Mat4::Identity();
    const Camera& c = *currentCamera;
    const float e = windowScale;
    // Half extents of the view: a 1920 pixel wide window spans -960 to 960 at zoom 1 and -4800 to
    // 4800 at zoom 5, so a larger zoom shows more of the world.
    const float w = static_cast<float>(screenWidth) * c.currentZoom * 0.5f;
    const float h = static_cast<float>(screenHeight) * c.currentZoom * 0.5f;
    // World matrices are multiplied by the window scale, so the camera position must be too: at
    // scale 2, (100, 50) becomes (200, 100).
    const float x = e * c.position.x;
    const float y = e * c.position.y;
    // Eye and target differ only in z, so the camera looks straight down and its rotation comes
    // from the up vector alone.
    const Mat4 view = Mat4::LookAt(x, y, 1.0f, x, y, 0.0f, c.up[0], c.up[1], c.up[2]);
    return Mat4::Orthographic(-w, w, -h, h, -1.0f, 1.0f) * view;
}

void StartShake(float intensity, float duration)
{
    CameraManager::Get().StartShake(intensity, duration);
}
