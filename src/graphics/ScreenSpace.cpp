#include "graphics/ScreenSpace.h"

#include "engine/FrameState.h"
#include "engine/input/InputSystem.h"
#include "graphics/CameraManager.h"
#include "graphics/WindowState.h"

#include <array>
#include <cmath>

namespace
{
// Farther from the window than any real pointer goes.
constexpr float MaxCursorReach = 1.0e6f;
}

Vec2f ScreenToWorld(Vec2f cursor, int width, int height)
{
    if (currentCamera == nullptr)
        return {};
    const Vec2f fallback = currentCamera->position;
    // The UI library reports a pointer outside an unfocused window as -FLT_MAX, and a
    // minimised window may have no size at all: neither names a point in the world.
    if (width <= 0 || height <= 0 || !std::isfinite(cursor.x) || !std::isfinite(cursor.y) ||
        std::fabs(cursor.x) > MaxCursorReach || std::fabs(cursor.y) > MaxCursorReach)
        return fallback;
    const float nx = 2.0f * cursor.x / static_cast<float>(width) - 1.0f;
    const float ny = 1.0f - 2.0f * cursor.y / static_cast<float>(height);
    const std::array<float, 4> world = ComputeProjView().Inverse() * std::array<float, 4>{nx, ny, -1.0f, 1.0f};
    const Vec2f point{world[0] / world[3] / windowScale, world[1] / world[3] / windowScale};
    return std::isfinite(point.x) && std::isfinite(point.y) ? point : fallback;
}

Vec2f PointToPixel(Vec2f point)
{
    return {point.x * uiScale, point.y * uiScale};
}

Vec2f PointToWorld(Vec2f point)
{
    return ScreenToWorld(PointToPixel(point), screenWidth, screenHeight);
}

Vec2f ScreenToWorld()
{
    return PointToWorld(InputSystem::Get().Frame().cursor);
}

Vec2f WorldToScreen(Vec2f world)
{
    if (currentCamera == nullptr || screenWidth <= 0 || screenHeight <= 0)
        return {};
    const std::array<float, 4> clip =
        ComputeProjView() * std::array<float, 4>{world.x * windowScale, world.y * windowScale, 0.0f, 1.0f};
    if (clip[3] == 0.0f)
        return {};
    const float nx = clip[0] / clip[3], ny = clip[1] / clip[3];
    return {(nx + 1.0f) * 0.5f * UiWidth(), (1.0f - ny) * 0.5f * UiHeight()};
}
