#include "graphics/CameraManager.h"

#include "engine/FrameState.h"
#include "graphics/GL.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/WindowState.h"

Camera* currentCamera = nullptr;

CameraManager& CameraManager::Get()
{
    static CameraManager instance;
    return instance;
}

void CameraManager::Init()
{
    cameras.clear();
    Camera defaultCam;
    defaultCam.name = "DefaultCam";
    cameras.push_back(defaultCam);
    currentCamera = &cameras.front();
}

void CameraManager::Update(float)
{
    const Mat4 projView = ComputeProjView();
    for (unsigned program : {shaders.color, shaders.texture, shaders.particle, shaders.instancedTexture,
                             shaders.projectile, shaders.clouds, shaders.poison})
        SetUniform(program, "projView", projView);
    glUseProgram(0);
}

Mat4 ComputeProjView()
{
    if (currentCamera == nullptr)
        return Mat4::Identity();
    const Camera& c = *currentCamera;
    const float e = windowScale;
    const float w = static_cast<float>(screenWidth) * c.currentZoom * 0.5f;
    const float h = static_cast<float>(screenHeight) * c.currentZoom * 0.5f;
    const float x = e * c.position.x;
    const float y = e * c.position.y;
    const Mat4 view = Mat4::LookAt(x, y, 1.0f, x, y, 0.0f, c.up[0], c.up[1], c.up[2]);
    return Mat4::Orthographic(-w, w, -h, h, -1.0f, 1.0f) * view;
}
