#pragma once

#include "engine/ISystem.h"
#include "engine/Mat4.h"
#include "graphics/Camera.h"

#include <vector>

// Holds the named cameras, keeps one current and hands its projection-view matrix to
// every world program each frame.
class CameraManager : public ISystem
{
public:
    static CameraManager& Get();

    void Init() override;
    void Update(float dt) override;

private:
    CameraManager() = default;

    std::vector<Camera> cameras;
};

// The camera the world is seen through; null before the camera manager starts.
extern Camera* currentCamera;

// Projection x view of the current camera at the current window size and scale.
Mat4 ComputeProjView();
